import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// The top strip of a pane, twice the title bar's centre high, its children at the trailing end
// (12 points apart, 16 in from the edge), over a hairline. Empty, it is a strip as tall as the
// title bar.
Item {
    id: root

    property real titlebarCenter: 26
    default property alias trailing: trailingRow.data

    implicitHeight: 2 * titlebarCenter
    height: implicitHeight

    RowLayout {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
    }
    HairLine { anchors.bottom: parent.bottom }
}
