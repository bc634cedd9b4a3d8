import QtQuick
import Tarsel.Design

// A square tile holding a symbol: orange-washed when `tinted`, else a raised tile with a hairline.
Item {
    id: root

    property string symbol
    property real size: 40
    property bool tinted: false

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    ContinuousRectangle {
        anchors.fill: parent
        radius: 0.28 * root.size
        color: root.tinted ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.14) : Theme.raised
        strokeColor: root.tinted ? "transparent" : Theme.hairline
        strokeWidth: 1
    }
    Symbol {
        anchors.centerIn: parent
        name: root.symbol
        size: 0.48 * root.size
        color: Theme.accent
    }
}
