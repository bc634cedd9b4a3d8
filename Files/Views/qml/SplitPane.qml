import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// One side of the side-by-side view: a header bar (title, back, enclosing folder, the path, new
// folder, and on the right side the root picker and the close button) over the compact list
// table. Dragging the header bar 120 points onto the other side swaps the two sides.
Rectangle {
    id: pane
    objectName: isSecondary ? "rightPane" : "leftPane"

    property QtObject model
    property bool isSecondary: false
    property QtObject workspace
    property QtObject navigation
    property var drive: null      // the drive list's map of the browser's drive, or null
    property real swapDrag: 0
    readonly property bool active: !!workspace && workspace.secondaryIsActive === isSecondary
    readonly property real toward: isSecondary ? -swapDrag : swapDrag
    readonly property bool hasRoot: !!model && model.root.id !== undefined

    color: Theme.background
    z: toward > 0 ? 2 : 0
    transform: Translate { x: pane.toward > 0 ? pane.swapDrag : 0 }

    function activate() {
        if (workspace)
            workspace.secondaryIsActive = isSecondary
    }
    // The crumbs below the root, " › " between them.
    function pathText() {
        if (!model)
            return ""
        const crumbs = model.crumbs
        const names = []
        for (let i = 1; i < crumbs.length; ++i)
            names.push(crumbs[i].title)
        return names.join(" › ")
    }

    // The shadow while the pane is pulled toward the other side: black at 45 %, about 18 points
    // of blur, drawn as rings that fade outward under the pane.
    Item {
        objectName: "swapShadow"
        anchors.fill: parent
        z: -1
        visible: pane.toward > 0
        Repeater {
            model: 6
            ContinuousRectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -3 * (index + 1)
                radius: 8 + 3 * (index + 1)
                color: Qt.rgba(0, 0, 0, 0.45 / 6)
            }
        }
    }

    NumberAnimation {
        id: springBack
        target: pane
        property: "swapDrag"
        to: 0
        duration: Theme.makeSpring(0.25, 0.85).duration
        easing: Theme.makeSpring(0.25, 0.85).easing
    }

    Column {
        anchors.fill: parent

        Item {
            id: header
            objectName: "paneHeader"
            width: parent.width
            height: 44
            ToolTip.visible: headerHover.hovered && !headerDrag.active
            ToolTip.delay: 1200
            //: Side by side: tooltip on the bar at the top of each side
            ToolTip.text: qsTranslate("Tarsel", "Drag this bar onto the other side to swap the two sides.")
            HoverHandler { id: headerHover }
            Rectangle {
                anchors.fill: parent
                color: pane.active || pane.toward > 0
                       ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.06) : "transparent"
            }
            Rectangle {
                objectName: "activeBar"
                width: parent.width
                height: 2
                color: pane.active ? Theme.accent : "transparent"
            }
            DragHandler {
                id: headerDrag
                objectName: "swapDrag"
                target: null
                xAxis.enabled: true
                yAxis.enabled: false
                dragThreshold: 10
                onTranslationChanged: if (active) pane.swapDrag = translation.x
                onActiveChanged: {
                    if (active)
                        return
                    const swaps = pane.toward >= 120
                    springBack.restart()
                    if (swaps && pane.workspace)
                        pane.workspace.swapPanes(pane.navigation)
                }
            }
            Row {
                x: 10
                width: parent.width - 20
                height: parent.height
                spacing: 6

                Row {
                    id: title
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: pane.hasRoot ? pane.model.root.symbol : "externaldrive"
                        size: 14
                        color: Theme.accent
                    }
                    Text {
                        objectName: "paneTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        //: Side by side: no drive or folder picked yet
                        text: pane.hasRoot ? pane.model.root.title
                              : (pane.isSecondary ? qsTranslate("Tarsel", "Choose") : "")
                        textFormat: Text.PlainText
                        font: Theme.systemFont(12.5, Font.DemiBold)
                        color: Theme.text
                    }
                    TapHandler {
                        enabled: pane.isSecondary
                        onTapped: rootMenu.popup()
                    }
                    HoverHandler { id: titleHover; enabled: pane.isSecondary }
                    ToolTip.visible: titleHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: qsTranslate("Tarsel", "Choose what to show on this side")
                    Menu {
                        id: rootMenu
                        objectName: "rootMenu"
                        Repeater {
                            model: pane.isSecondary && pane.workspace ? pane.workspace.rootList() : []
                            MenuItem {
                                required property var modelData
                                text: modelData.title
                                onTriggered: pane.workspace.openInSecondary(modelData.id)
                            }
                        }
                    }
                }
                IconButton {
                    objectName: "paneBack"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "chevron.left"
                    //: Button: go back to the previous folder
                    help: qsTranslate("Tarsel", "Back")
                    enabled: !!pane.model && pane.model.canGoBack
                    run: () => pane.model.goBack()
                }
                IconButton {
                    objectName: "paneUp"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "arrow.up"
                    help: qsTranslate("Tarsel", "Enclosing folder (Ctrl+Up)")
                    enabled: !!pane.model && pane.model.canGoUp
                    run: () => {
                        if (pane.model.canGoUp && pane.model.folder.toString() !== "")
                            table.rows.goToEnclosingFolder()
                    }
                }
                Text {
                    objectName: "panePath"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - title.width - newFolder.width * (pane.isSecondary ? 4 : 3) - 30
                    text: pane.pathText()
                    textFormat: Text.PlainText
                    elide: Text.ElideLeft
                    font: Theme.systemFont(12.5)
                    color: Theme.textSecondary
                }
                IconButton {
                    id: newFolder
                    objectName: "paneNewFolder"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "folder.badge.plus"
                    help: qsTranslate("Tarsel", "New Folder")
                    enabled: !!pane.model && pane.model.isWritable && pane.model.folder.toString() !== ""
                    run: () => { pane.activate(); pane.model.newFolder() }
                }
                IconButton {
                    objectName: "paneClose"
                    visible: pane.isSecondary
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "xmark"
                    help: qsTranslate("Tarsel", "Close side by side (%1)").arg(PaneTexts.keyText("Ctrl+\\"))
                    run: () => { if (pane.navigation) pane.navigation.showsSideBySide = false }
                }
            }
        }
        HairLine { width: parent.width }
        Item {
            width: parent.width
            height: pane.height - 45
            FileTableView {
                id: table
                anchors.fill: parent
                model: pane.model
                compact: true
                activation: () => pane.activate()
            }
            FolderStateOverlay {
                anchors.fill: parent
                model: pane.model
                drive: pane.drive
            }
        }
    }

    ContinuousRectangle {
        objectName: "swapOutline"
        anchors.fill: parent
        visible: pane.toward >= 120
        radius: 8
        color: "transparent"
        strokeWidth: 2
        strokeColor: Theme.accent
    }
}
