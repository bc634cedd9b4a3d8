import QtQuick
import Tarsel.Design

// The drop target over a sidebar row: while files are dragged over it, an accent fill with an
// accent border. It only shows the target; dropping copies nothing yet.
DropArea {
    id: root

    property url destination
    property bool writable: false
    readonly property bool isTargeted: containsDrag

    anchors.fill: parent
    enabled: destination.toString() !== ""
    keys: ["text/uri-list"]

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
