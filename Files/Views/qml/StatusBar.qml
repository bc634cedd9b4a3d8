import QtQuick
import Tarsel.Design
import Tarsel.Files.Views

// The line under the browser: how many items it shows and how many are selected; the drive's
// free space and access, or "On this computer" for a place.
Column {
    id: root
    objectName: "statusBar"

    property QtObject model
    property var drive: null   // the drive list's map of the drive, or null
    property bool sideBySide: false
    property QtObject workspace: null

    // Recomputed on the browser's changes.
    function refresh() { summaryText.text = model ? PaneTexts.summary(model) : "" }
    Connections {
        target: root.model
        function onDisplayedChanged() { root.refresh() }
        function onSelectionChanged() { root.refresh() }
        function onFolderCountChanged() { root.refresh() }
        function onQueryChanged() { root.refresh() }
    }
    onModelChanged: refresh()

    HairLine { width: root.width }
    Item {
        width: root.width
        height: root.sideBySide ? 50 : 34
        Text {
            id: summaryText
            objectName: "summary"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - trailing.width - 8
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font: Theme.systemFont(12)
            color: Theme.textSecondary
        }
        Row {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            CopyAcross {
                visible: root.sideBySide
                anchors.verticalCenter: parent.verticalCenter
                workspace: root.sideBySide ? root.workspace : null
            }
            Text {
                objectName: "place"
                visible: !root.sideBySide && !root.drive
                text: qsTranslate("Tarsel", "On this computer")
                textFormat: Text.PlainText
                font: Theme.systemFont(12)
                color: Theme.textSecondary
            }
            Text {
                objectName: "free"
                visible: !root.sideBySide && !!root.drive && text !== ""
                text: root.drive ? PaneTexts.freeText(root.drive) : ""
                textFormat: Text.PlainText
                font: Theme.systemFont(12)
                color: Theme.textSecondary
            }
            Row {
                visible: !root.sideBySide && !!root.drive
                spacing: 6
                StatusDot {
                    objectName: "dot"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 7
                    color: root.drive ? PaneTexts.dotColor(root.drive) : "transparent"
                }
                Text {
                    objectName: "access"
                    text: root.drive ? PaneTexts.accessText(root.drive) : ""
                    textFormat: Text.PlainText
                    font: Theme.systemFont(12, Font.DemiBold)
                    color: Theme.text
                }
            }
        }
    }
}
