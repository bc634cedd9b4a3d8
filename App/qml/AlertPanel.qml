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
        // The buttons stand in a row at the trailing edge; when their titles (a translation)
        // are too long for one row, they stand one under the other, each as wide as the alert.
        Grid {
            id: buttonRow
            objectName: "alertButtons"
            readonly property real contentWidth: 320
            readonly property bool fitsInARow: {
                let total = -spacing
                for (let i = 0; i < buttonRepeater.count; ++i) {
                    const button = buttonRepeater.itemAt(i)
                    total += (button ? button.implicitWidth : 0) + spacing
                }
                return total <= contentWidth
            }
            spacing: 8
            columns: fitsInARow ? Math.max(buttonRepeater.count, 1) : 1
            anchors.right: parent.right
            Repeater {
                id: buttonRepeater
                model: root.buttons
                SecondaryButtonStyle {
                    required property var modelData
                    required property int index
                    objectName: "alertButton" + index
                    width: buttonRow.fitsInARow ? implicitWidth : buttonRow.contentWidth
                    text: modelData.title
                    onClicked: root.chosen(index)
                }
            }
        }
    }
}
