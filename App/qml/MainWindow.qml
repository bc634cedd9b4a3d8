import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tarsel.App
import Tarsel.Design
import Tarsel.Drives
import Tarsel.Phones

// The main window "main": frameless, with its window buttons on the sides the desktop's button
// layout gives them, a header band that moves the window, edges that resize it, and the title
// band's menu.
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

    // Maximised here fills the available geometry of the window's screen, so the desktop's
    // panels stay in view; the geometry before it comes back on restore.
    property bool maximised: false
    property rect normalGeometry
    function toggleMaximised() {
        if (maximised) {
            maximised = false
            window.x = normalGeometry.x
            window.y = normalGeometry.y
            window.width = normalGeometry.width
            window.height = normalGeometry.height
            return
        }
        const available = WindowPlacement.availableGeometry(window)
        if (available.width <= 0 || available.height <= 0)
            return
        normalGeometry = Qt.rect(window.x, window.y, window.width, window.height)
        maximised = true
        window.x = available.x
        window.y = available.y
        window.width = available.width
        window.height = available.height
    }

    // The edges and corners resize the window through the window manager. The corners' grips are
    // larger and the edges' stop short of them, so exactly one grip takes a press.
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
            readonly property int corner: 12
            readonly property bool atLeft: modelData.edges & Qt.LeftEdge
            readonly property bool atRight: modelData.edges & Qt.RightEdge
            readonly property bool atTop: modelData.edges & Qt.TopEdge
            readonly property bool atBottom: modelData.edges & Qt.BottomEdge
            readonly property bool isCorner: (atLeft || atRight) && (atTop || atBottom)
            objectName: "grip" + modelData.edges
            visible: window.visibility === Window.Windowed && !window.maximised
            x: atRight ? window.width - (isCorner ? corner : grip) : atLeft ? 0 : corner
            y: atBottom ? window.height - (isCorner ? corner : grip) : atTop ? 0 : corner
            width: isCorner ? corner : atLeft || atRight ? grip : window.width - 2 * corner
            height: isCorner ? corner : atTop || atBottom ? grip : window.height - 2 * corner
            HoverHandler { cursorShape: parent.modelData.cursor }
            DragHandler {
                target: null
                dragThreshold: 0
                onActiveChanged: if (active) window.startSystemResize(parent.modelData.edges)
            }
        }
    }

    // The window buttons, on the sides the desktop's button layout gives them.
    component WindowButtons: Row {
        property var names: []
        spacing: 8
        visible: window.visibility !== Window.FullScreen
        Repeater {
            model: parent.names
            WindowButton {
                required property string modelData
                objectName: modelData + "Button"
                kind: modelData === "maximize" && window.maximised ? "restore" : modelData
                onClicked: {
                    if (modelData === "close")
                        window.close()
                    else if (modelData === "minimize")
                        window.showMinimized()
                    else
                        window.toggleMaximised()
                }
            }
        }
    }
    WindowButtons {
        id: leadingButtons
        objectName: "leadingButtons"
        x: names.length > 0 ? 14 : 2
        y: window.titlebarCenter - 12
        names: WindowPlacement.leadingButtons
    }
    // Where the leading buttons end: the sidebar's header begins after it.
    Item {
        id: leadingEnd
        x: leadingButtons.x + leadingButtons.width + (leadingButtons.names.length > 0 ? 8 : 0)
        y: leadingButtons.y
        width: 0
        height: 24
    }
    WindowButtons {
        id: trailingButtons
        objectName: "trailingButtons"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: window.titlebarCenter - 12
        names: WindowPlacement.trailingButtons
    }
    QtObject { id: closeHolder; property Item target: leadingEnd }
    QtObject { id: zoomHolder; property Item target: null }

    // What the title band's trailing controls (the header controls, the title menu, the window
    // buttons) take at the window's right: the content's own controls in the band stay clear of
    // it.
    readonly property real trailingInset: window.width - headerAccessory.x + 10
    // The header controls, trailing in the title band just before the title menu.
    HeaderAccessory {
        id: headerAccessory
        objectName: "headerAccessory"
        anchors.right: titleMenuButton.left
        anchors.rightMargin: 10
        y: window.titlebarCenter - height / 2
        showsMainWindow: rootView.showsMain
        navigation: window.environment.navigation
        drives: window.environment.drives
        phones: window.environment.phones
        workspace: window.environment.workspace
        viewer: ViewerActions.viewer
    }
    WindowButton {
        id: titleMenuButton
        objectName: "titleMenuButton"
        kind: "more"
        anchors.right: trailingButtons.left
        anchors.rightMargin: trailingButtons.names.length > 0 ? 8 : 0
        y: window.titlebarCenter - height / 2
        onClicked: titleMenu.popup(titleMenuButton, 0, titleMenuButton.height + 4)
        DesignMenu {
            id: titleMenu
            objectName: "titleMenu"
            // The file browser's commands, filled for the shown browser each time they open.
            DesignMenu {
                id: fileMenu
                objectName: "fileCommands_file"
                title: qsTranslate("Tarsel", "File")
                onAboutToShow: fileCommands.fill(fileMenu, "file")
            }
            DesignMenu {
                id: editMenu
                objectName: "fileCommands_edit"
                title: qsTranslate("Tarsel", "Edit")
                onAboutToShow: fileCommands.fill(editMenu, "edit")
            }
            DesignMenu {
                id: goMenu
                objectName: "fileCommands_go"
                title: qsTranslate("Tarsel", "Go")
                onAboutToShow: fileCommands.fill(goMenu, "go")
            }
            DesignMenu {
                id: viewMenu
                objectName: "fileCommands_view"
                title: qsTranslate("Tarsel", "View")
                onAboutToShow: fileCommands.fill(viewMenu, "view")
            }
            DesignMenuSeparator {}
            DesignMenuItem { text: qsTranslate("Tarsel", "Settings…"); onTriggered: window.environment.navigation.openSettings() }
            DesignMenuItem {
                text: qsTranslate("Tarsel", "Check for Updates…")
                visible: window.environment.updates.isAvailable
                height: visible ? implicitHeight : 0
                enabled: window.environment.updates.canCheckForUpdates
                onTriggered: window.environment.updates.checkForUpdates()
            }
            DesignMenuItem { text: qsTranslate("Tarsel", "Refresh Drives"); onTriggered: window.delegate.refreshDrives() }
            DesignMenuSeparator {}
            DesignMenuItem { text: qsTranslate("Tarsel", "Tarsel Setup Guide"); onTriggered: window.delegate.openWebPage("/support/?ref=app") }
            DesignMenuItem { text: qsTranslate("Tarsel", "Troubleshooting"); onTriggered: window.delegate.openWebPage("/troubleshooting/?ref=app") }
            DesignMenuItem { text: qsTranslate("Tarsel", "Contact Support…"); onTriggered: window.delegate.openSupport() }
            DesignMenuSeparator {}
            DesignMenuItem { text: qsTranslate("Tarsel", "Quit Tarsel"); onTriggered: window.delegate.terminate() }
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
