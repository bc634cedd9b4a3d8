import QtQuick
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// The file browser in the drives pane: the list table or the icon grid of its browser, as the
// browser preference's view mode says, with the transfer panel at its bottom.
Item {
    id: root
    property QtObject model     // the FileBrowserModel
    property var drive: null    // the drive map, or null for a place
    property string lockReason: ""
    property bool isShown: true
    readonly property bool showsGrid: FilePreferences.viewMode === FilePreferences.icons
    readonly property Item view: content.item
    // Shows a transfer's results: called with the URLs and the folder they went to.
    property var reveal: null

    Loader {
        id: content
        objectName: "browserView"
        anchors.fill: parent
        anchors.topMargin: 46
        anchors.bottomMargin: transferPanel.height
        sourceComponent: root.showsGrid ? grid : table
    }
    TransferPanel {
        id: transferPanel
        objectName: "transferPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: implicitHeight
        center: Transfers
        reveal: root.reveal
    }
    Component {
        id: table
        FileTableView { model: root.model }
    }
    Component {
        id: grid
        FileGridView { model: root.model }
    }
}
