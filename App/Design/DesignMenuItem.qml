import QtQuick
import QtQuick.Controls.Basic
import Tarsel.Design

// A row of a DesignMenu: 28 points high, its text in the body colour (secondary and faded when
// disabled), the row highlighted in the accent colour under the pointer or the keyboard; a row
// that opens a submenu ends in a chevron.
MenuItem {
    id: control

    implicitHeight: visible ? 28 : 0
    leftPadding: 12
    rightPadding: 12
    topPadding: 0
    bottomPadding: 0
    font: Theme.systemFont(13)

    contentItem: Text {
        text: control.text
        font: control.font
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: !control.enabled ? Theme.textSecondary
             : control.highlighted ? "white" : Theme.text
        opacity: control.enabled ? 1 : 0.55
    }
    indicator: null
    arrow: Symbol {
        visible: !!control.subMenu
        name: "chevron.right"
        size: 10
        color: control.highlighted ? "white" : Theme.textSecondary
        x: control.width - width - 10
        y: (control.height - height) / 2
    }
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 28
        radius: 6
        color: control.highlighted && control.enabled ? Theme.accent : "transparent"
    }
}
