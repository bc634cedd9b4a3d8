import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// The step in progress: a spinner and the step's text.
RowLayout {
    property alias text: label.text
    spacing: 10
    Spinner { size: 14 }
    Text {
        id: label
        objectName: "stepText"
        font: Theme.subheadlineFont
        color: Theme.text
        textFormat: Text.PlainText
    }
}
