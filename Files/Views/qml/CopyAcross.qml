import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// The copy-across button of the side-by-side status bar: copies what is picked on the active
// side into the folder open on the other.
PrimaryButtonStyle {
    id: button
    objectName: "copyAcross"

    property QtObject workspace
    readonly property bool rightward: !!workspace && !workspace.secondaryIsActive
    readonly property QtObject from: workspace ? (rightward ? workspace.primary : workspace.secondary) : null
    readonly property QtObject to: workspace ? (rightward ? workspace.secondary : workspace.primary) : null
    property int count: 0
    readonly property string targetName: {
        if (!to)
            return ""
        const folder = to.folder.toString()
        if (folder !== "")
            return decodeURIComponent(folder.substring(folder.lastIndexOf("/") + 1))
        return to.root.title !== undefined ? to.root.title : ""
    }

    function refresh() { count = from ? from.selectedShownCount() : 0 }
    onFromChanged: refresh()
    Connections {
        target: button.from
        function onSelectionChanged() { button.refresh() }
        function onDisplayedChanged() { button.refresh() }
    }

    compact: true
    enabled: count > 0 && !!to && to.isWritable && to.folder.toString() !== ""
    text: SideBySideRules.copyTitle(count, !!to && to.isWritable, targetName)
    Accessible.name: text
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: qsTranslate("Tarsel", "Copy what's picked on one side into the folder open on the other. Dragging across copies too; hold Shift while dragging to move instead.")
    onClicked: if (to && to.folder.toString() !== "") FileViews.transfer(from.selectedURLs(), to.folder, false)

    // The arrow points the way the copy goes: before the title leftward, after it rightward.
    Row {
        spacing: 7
        Symbol {
            objectName: "arrowLeft"
            anchors.verticalCenter: parent.verticalCenter
            visible: !button.rightward
            name: "arrow.left"
            size: 12.5
            color: "#1C1C1E"
        }
        Text {
            objectName: "copyTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            font: Theme.systemFont(12.5, Font.Bold)
            color: "#1C1C1E"
            Accessible.ignored: true
        }
        Symbol {
            objectName: "arrowRight"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.rightward
            name: "arrow.right"
            size: 12.5
            color: "#1C1C1E"
        }
    }
}
