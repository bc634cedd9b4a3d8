import QtQuick

// Shows what `content` builds for the pointer being over it or not, and follows the pointer.
Item {
    id: root

    property bool hovered: hover.hovered
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    HoverHandler { id: hover }
    Item { id: holder; anchors.fill: parent }
}
