// One action of a file menu: its title, its shortcut shown (not registered) and, when chosen,
// its closure (a ClosureTarget the filler sets). Titles hold file, folder and app names: plain text.
import QtQuick
import QtQuick.Controls

MenuItem {
    id: item
    property string shortcutText
    property bool destructive: false
    property QtObject target

    onTriggered: if (target) target.runAction()

    contentItem: Item {
        implicitWidth: title.implicitWidth + (shortcut.text ? shortcut.implicitWidth + 24 : 0)
        implicitHeight: title.implicitHeight
        Text {
            id: title
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            font: item.font
            color: item.destructive ? "#FF453A" : item.palette.windowText
            opacity: item.enabled ? 1 : 0.45
        }
        Text {
            id: shortcut
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: item.shortcutText
            textFormat: Text.PlainText
            font: item.font
            color: item.palette.windowText
            opacity: 0.55
        }
    }
}
