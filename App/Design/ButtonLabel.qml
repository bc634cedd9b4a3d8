import QtQuick

// The label of a button body: the button's text, or the items the page gave as its label.
Item {
    id: root

    property string text
    property font font
    property color color
    // Set the text against the leading edge rather than in the middle.
    property bool leading: false
    default property alias items: custom.data
    readonly property bool hasItems: custom.children.length > 0

    implicitWidth: hasItems ? custom.childrenRect.width : label.implicitWidth
    implicitHeight: hasItems ? custom.childrenRect.height : label.implicitHeight

    Text {
        id: label
        x: root.leading ? 0 : (root.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.hasItems
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.color
        Accessible.ignored: true
    }
    Item {
        id: custom
        anchors.fill: parent
    }
}
