import QtQuick
import QtQuick.Layouts

// The separator between rows of a group card, starting `inset` points from the leading edge.
Item {
    property real inset: 0

    implicitHeight: 1
    Layout.fillWidth: true
    Accessible.ignored: true

    Rectangle {
        x: parent.inset
        width: Math.max(parent.width - parent.inset, 0)
        height: 1
        color: Qt.rgba(1, 1, 1, 0.07)
    }
}
