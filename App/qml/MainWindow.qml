import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tarsel.App
import Tarsel.Design

// The main window "main": frameless, with our own close, minimise and zoom buttons at the leading
// edge, a header band that moves the window, edges that resize it, and the title band's menu.
ApplicationWindow {
    id: window
    objectName: "main"

    property QtObject environment
    property QtObject delegate
    property alias titlebarCenter: rootView.titlebarCenter
    property alias trafficLightsTrailing: rootView.trafficLightsTrailing
    readonly property Item closeButton: closeHolder.target
    readonly property Item zoomButton: zoomHolder.target

    title: "Tarsel"
    width: 1080
    height: 720
    minimumWidth: 1000
    minimumHeight: 700
    color: Theme.background
    flags: Qt.Window | Qt.FramelessWindowHint
    font: Theme.bodyFont

    onClosing: close => { close.accepted = false; window.hide(); window.delegate.lastWindowClosed() }

    // The header band: dragging it moves the window. It lies under the content, so the controls
    // in the band (the Files / Overview switch, the pages' buttons) take their own clicks and only
    // a press on an empty part of the band reaches it.
    Item {
        objectName: "headerBand"
        width: parent.width
        height: 2 * window.titlebarCenter
        DragHandler {
            target: null
            dragThreshold: 2
            acceptedButtons: Qt.LeftButton
            enabled: window.visibility !== Window.FullScreen
            onActiveChanged: if (active) window.startSystemMove()
        }
    }

    RootView {
        id: rootView
        anchors.fill: parent
        onboarding: window.environment.onboarding
        navigation: window.environment.navigation
        drives: window.environment.drives
        transfers: window.environment.transfers
        fileSystem: window.environment.fileSystem
        phones: window.environment.phones
        workspace: window.environment.workspace
        helper: window.environment.helper
        loginItem: window.environment.loginItem
        updates: window.environment.updates
        onRestartRequested: window.delegate.restartComputer()
    }

    // The edges and corners resize the window.
    Repeater {
        model: [
            { edges: Qt.LeftEdge, cursor: Qt.SizeHorCursor },
            { edges: Qt.RightEdge, cursor: Qt.SizeHorCursor },
            { edges: Qt.TopEdge, cursor: Qt.SizeVerCursor },
            { edges: Qt.BottomEdge, cursor: Qt.SizeVerCursor },
            { edges: Qt.TopEdge | Qt.LeftEdge, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.BottomEdge | Qt.RightEdge, cursor: Qt.SizeFDiagCursor },
            { edges: Qt.TopEdge | Qt.RightEdge, cursor: Qt.SizeBDiagCursor },
            { edges: Qt.BottomEdge | Qt.LeftEdge, cursor: Qt.SizeBDiagCursor },
        ]
        Item {
            required property var modelData
            readonly property int grip: 5
            readonly property bool atLeft: modelData.edges & Qt.LeftEdge
            readonly property bool atRight: modelData.edges & Qt.RightEdge
            readonly property bool atTop: modelData.edges & Qt.TopEdge
            readonly property bool atBottom: modelData.edges & Qt.BottomEdge
            visible: window.visibility === Window.Windowed
            x: atRight ? window.width - grip : 0
            y: atBottom ? window.height - grip : 0
            width: atLeft || atRight ? grip : window.width
            height: atTop || atBottom ? grip : window.height
            HoverHandler { cursorShape: parent.modelData.cursor }
            DragHandler {
                target: null
                dragThreshold: 0
                onActiveChanged: if (active) window.startSystemResize(parent.modelData.edges)
            }
        }
    }

    Row {
        id: buttons
        x: 20
        y: 19
        spacing: 8
        visible: window.visibility !== Window.FullScreen
        Repeater {
            model: [
                { name: "close", color: "#FF5F57", action: () => window.close() },
                { name: "minimise", color: "#FEBC2E", action: () => window.showMinimized() },
                { name: "zoom", color: "#28C840", action: () => window.visibility === Window.Maximized ? window.showNormal() : window.showMaximized() },
            ]
            Rectangle {
                required property var modelData
                required property int index
                objectName: modelData.name + "Button"
                width: 14; height: 14; radius: 7
                color: modelData.color
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                TapHandler { onTapped: parent.modelData.action() }
                Component.onCompleted: if (index === 0) closeHolder.target = this; else if (index === 2) zoomHolder.target = this
            }
        }
    }
    QtObject { id: closeHolder; property Item target }
    QtObject { id: zoomHolder; property Item target }

    ToolButton {
        objectName: "titleMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: window.titlebarCenter - height / 2
        text: "⋯"
        onClicked: titleMenu.popup()
        Menu {
            id: titleMenu
            // The file browser's commands, filled for the shown browser each time they open.
            Menu {
                id: fileMenu
                objectName: "fileCommands_file"
                title: qsTranslate("Tarsel", "File")
                onAboutToShow: fileCommands.fill(fileMenu, "file")
            }
            Menu {
                id: editMenu
                objectName: "fileCommands_edit"
                title: qsTranslate("Tarsel", "Edit")
                onAboutToShow: fileCommands.fill(editMenu, "edit")
            }
            Menu {
                id: goMenu
                objectName: "fileCommands_go"
                title: qsTranslate("Tarsel", "Go")
                onAboutToShow: fileCommands.fill(goMenu, "go")
            }
            Menu {
                id: viewMenu
                objectName: "fileCommands_view"
                title: qsTranslate("Tarsel", "View")
                onAboutToShow: fileCommands.fill(viewMenu, "view")
            }
            MenuSeparator {}
            MenuItem { text: qsTranslate("Tarsel", "Settings…"); onTriggered: window.environment.navigation.openSettings() }
            MenuItem {
                text: qsTranslate("Tarsel", "Check for Updates…")
                visible: window.environment.updates.isAvailable
                height: visible ? implicitHeight : 0
                enabled: window.environment.updates.canCheckForUpdates
                onTriggered: window.environment.updates.checkForUpdates()
            }
            MenuItem { text: qsTranslate("Tarsel", "Refresh Drives"); onTriggered: window.delegate.refreshDrives() }
            MenuSeparator {}
            MenuItem { text: qsTranslate("Tarsel", "Tarsel Setup Guide"); onTriggered: window.delegate.openWebPage("/support/?ref=app") }
            MenuItem { text: qsTranslate("Tarsel", "Troubleshooting"); onTriggered: window.delegate.openWebPage("/troubleshooting/?ref=app") }
            MenuItem { text: qsTranslate("Tarsel", "Contact Support…"); onTriggered: window.delegate.openSupport() }
            MenuSeparator {}
            MenuItem { text: qsTranslate("Tarsel", "Quit Tarsel"); onTriggered: window.delegate.terminate() }
        }
    }

    FileCommandsMenu {
        id: fileCommands
        objectName: "fileCommands"
        navigation: window.environment.navigation
        workspace: window.environment.workspace
    }
    // The commands' window shortcuts.
    Repeater {
        model: fileCommands.shortcuts
        Item {
            id: holder
            required property var modelData
            Shortcut {
                sequence: holder.modelData.sequence
                context: Qt.WindowShortcut
                onActivated: fileCommands.trigger(holder.modelData.group, holder.modelData.index)
            }
        }
    }

    Shortcut { sequence: "Ctrl+,"; onActivated: window.environment.navigation.openSettings() }
    Shortcut { sequence: "Ctrl+R"; onActivated: window.delegate.refreshDrives() }
    Shortcut { sequence: "Ctrl+Q"; context: Qt.ApplicationShortcut; onActivated: window.delegate.terminate() }

    Component.onCompleted: window.environment.startInBackground()
}
