import QtQuick
import Tarsel.Design
import Tarsel.Files.Views

// The drop target over a sidebar row: files dropped on it are copied or moved into its folder
// (a FolderDrop); while a drag it can take hovers, an accent fill with an accent border.
FolderDrop {
    id: root

    property url destination

    folder: destination
    enabled: destination.toString() !== ""

    ContinuousRectangle {
        objectName: "dropHighlight"
        anchors.fill: parent
        visible: root.isTargeted
        radius: 10
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
        strokeWidth: 2
        strokeColor: Theme.accent
    }
}
