import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// A result: its heading (none without a title) and a body text that wraps onto as many lines as
// it needs.
ColumnLayout {
    property alias title: heading.text
    property alias color: heading.color
    property alias body: bodyText.text
    spacing: 8
    StatusHeading { id: heading; visible: text !== "" }
    Text {
        id: bodyText
        objectName: "resultBody"
        Layout.fillWidth: true
        font: Theme.bodyFont
        color: Theme.textSecondary
        lineHeight: 1.2
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }
}
