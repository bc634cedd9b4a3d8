import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// A panel with continuous corners around its content, the full width of its container; with a
// `tint`, a faint wash and a stronger rim of that colour.
Item {
    id: root

    property real padding: 16
    property real cornerRadius: 16
    property color tint: "transparent"
    readonly property bool tinted: tint.a > 0
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding
    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true

    ContinuousRectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.tinted ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.1) : Theme.card
        strokeColor: root.tinted ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.3)
                                 : Qt.rgba(1, 1, 1, 0.07)
        strokeWidth: 1
    }
    Item {
        id: holder
        x: root.padding
        width: root.width - 2 * root.padding
        height: childrenRect.height
        anchors.verticalCenter: parent.verticalCenter
    }
}
