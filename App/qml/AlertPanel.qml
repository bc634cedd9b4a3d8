import QtQuick
import QtQuick.Controls
import Tarsel.Design

// A modal alert: a title, a message and a row of buttons (each {title, role, action}); it is
// closed only by its buttons.
Popup {
    id: root
    property string title
    property string message
    property var buttons: []
    signal chosen(int index)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    width: 360
    padding: 20
    background: Rectangle { color: Theme.raised; radius: 12; border.color: Theme.hairlineStrong }
    contentItem: Column {
        spacing: 12
        Text { textFormat: Text.PlainText; objectName: "alertTitle"; text: root.title; width: 320; wrapMode: Text.Wrap; color: Theme.text; font: Theme.headlineFont }
        Text { textFormat: Text.PlainText; objectName: "alertMessage"; text: root.message; width: 320; wrapMode: Text.Wrap; color: Theme.textSecondary; font: Theme.bodyFont; visible: text.length > 0 }
        Row {
            spacing: 8
            anchors.right: parent.right
            Repeater {
                model: root.buttons
                SecondaryButtonStyle {
                    required property var modelData
                    required property int index
                    objectName: "alertButton" + index
                    text: modelData.title
                    onClicked: root.chosen(index)
                }
            }
        }
    }
}
