import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// Under the Startup card: why starting at login isn't on yet, with the way to the desktop's
// startup applications.
RowLayout {
    id: root

    property QtObject loginItem

    spacing: 12

    StatusDot {
        objectName: "noticeDot"
        Layout.leftMargin: 4
        size: 8
        color: root.loginItem && root.loginItem.problem ? Theme.red : Theme.amber
    }
    Text {
        objectName: "noticeText"
        Layout.fillWidth: true
        text: root.loginItem && root.loginItem.problem
              ? root.loginItem.problem
              : qsTranslate("Tarsel", "Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop's startup applications.")
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.systemFont(12.5)
        wrapMode: Text.WordWrap
    }
    Item { Layout.minimumWidth: 8 }
    SecondaryButtonStyle {
        Layout.rightMargin: 4
        compact: true
        tint: Theme.text
        text: qsTranslate("Tarsel", "Open Autostart Folder")
        onClicked: root.loginItem.openLoginItems()
    }
}
