import QtQuick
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

    function refresh() { count = from ? from.selectedURLs().length : 0 }
    onFromChanged: refresh()
    Connections {
        target: button.from
        function onSelectionChanged() { button.refresh() }
        function onDisplayedChanged() { button.refresh() }
    }

    compact: true
    enabled: count > 0 && !!to && to.isWritable && to.folder.toString() !== ""
    text: (rightward ? "" : "← ") + SideBySideRules.copyTitle(count, !!to && to.isWritable, targetName)
          + (rightward ? " →" : "")
    onClicked: if (to && to.folder.toString() !== "") FileViews.transfer(from.selectedURLs(), to.folder, false)
}
