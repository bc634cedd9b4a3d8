import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// A row of the About page that opens its address in the browser: the title, then the detail or an
// arrow; it lights while the pointer is over it.
Item {
    id: root

    property string title
    property string detail
    property url url
    readonly property bool isHovering: hover.hovered

    implicitHeight: row.implicitHeight + 24
    Accessible.role: Accessible.Link
    Accessible.name: title
    Accessible.onPressAction: SetupRules.open(url)

    Rectangle {
        anchors.fill: parent
        color: root.isHovering ? Theme.raised : "transparent"
        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        Text { textFormat: Text.PlainText; text: root.title; color: Theme.text; font: Theme.systemFont(13.5) }
        Item { Layout.fillWidth: true }
        Text {
            visible: root.detail !== ""
            text: root.detail
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.systemFont(13.5)
        }
        Symbol {
            objectName: "arrow"
            visible: root.detail === ""
            name: "chevron.right"
            size: 12
            color: Theme.accent
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: SetupRules.open(root.url) }
}
