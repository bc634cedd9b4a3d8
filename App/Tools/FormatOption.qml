import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarsel.Design

// One format of the format sheet: a radio mark, the format's title and its line, on a panel that
// turns orange-washed while chosen.
T.Button {
    id: control

    property string title
    property string detail
    property bool selected: false

    padding: 0
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    text: title
    checkable: false
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    background: ContinuousRectangle {
        radius: 10
        color: control.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.10) : Theme.card
        strokeColor: control.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.45) : Theme.hairline
        strokeWidth: 1
    }
    contentItem: RowLayout {
        spacing: 10
        Symbol {
            objectName: "mark"
            name: control.selected ? "largecircle.fill.circle" : "circle"
            size: 14
            color: control.selected ? Theme.accent : Theme.textTertiary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text { text: control.title; font: Theme.subheadlineFont; color: Theme.text; textFormat: Text.PlainText }
            Text {
                Layout.fillWidth: true
                text: control.detail
                font: Theme.footnoteFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
        }
    }
}
