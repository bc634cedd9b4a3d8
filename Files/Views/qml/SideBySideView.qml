import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files.Views

// The workspace's two browsers next to each other, a line between them that can be dragged to
// make one side wider (a double click gives two equal sides); the split is stored.
Item {
    id: root
    objectName: "sideBySide"

    property QtObject workspace
    property QtObject navigation
    property QtObject drives: null
    property var dragStart: undefined
    readonly property real leftWidth: SideBySideRules.leftWidth(width, SideBySideRules.split)

    function driveOf(browser) {
        if (!workspace || !drives)
            return null
        drives.revision
        const name = workspace.driveNameOf(browser)
        return name !== "" ? drives.driveMap(name) : null
    }

    Component.onCompleted: if (workspace) workspace.prepareSecondary()

    SplitPane {
        id: left
        x: 0
        width: root.leftWidth
        height: root.height
        model: root.workspace ? root.workspace.primary : null
        isSecondary: false
        workspace: root.workspace
        navigation: root.navigation
        drive: root.driveOf(model)
    }
    HairLine {
        id: line
        vertical: true
        x: root.leftWidth
        height: root.height
        z: 1
        Item {
            id: handle
            objectName: "divider"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 9
            height: parent.height
            HoverHandler { id: dividerHover; cursorShape: Qt.SplitHCursor }
            ToolTip.visible: dividerHover.hovered && !dividerDrag.active
            ToolTip.delay: 1200
            //: Side by side: tooltip on the line between the two sides
            ToolTip.text: qsTranslate("Tarsel", "Drag to make one side wider. Double-click for two equal sides.")
            DragHandler {
                id: dividerDrag
                target: null
                yAxis.enabled: false
                dragThreshold: 1
                cursorShape: Qt.SplitHCursor
                onTranslationChanged: {
                    if (!active)
                        return
                    if (root.dragStart === undefined)
                        root.dragStart = SideBySideRules.split
                    SideBySideRules.split = SideBySideRules.splitAfterDrag(root.width, root.dragStart, translation.x)
                }
                onActiveChanged: if (!active) root.dragStart = undefined
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.SplitHCursor
                onDoubleClicked: SideBySideRules.split = 0.5
            }
        }
    }
    SplitPane {
        id: right
        x: root.leftWidth + 1
        width: root.width - x
        height: root.height
        model: root.workspace ? root.workspace.secondary : null
        isSecondary: true
        workspace: root.workspace
        navigation: root.navigation
        drive: root.driveOf(model)
    }
}
