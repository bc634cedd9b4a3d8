import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarsel.Design

// One button of the tools card: a tinted symbol tile, the title and a one-line subtitle, and a
// chevron, on a raised tile that brightens under the pointer while the button is enabled.
T.Button {
    id: control

    property string symbol
    property string title
    property string subtitle
    readonly property bool isHovering: hovered && enabled
    readonly property color fillColor: isHovering ? Theme.raisedHover : Theme.raised

    hoverEnabled: true
    padding: 12
    implicitWidth: implicitContentWidth + 2 * padding
    implicitHeight: implicitContentHeight + 2 * padding
    opacity: enabled ? 1 : 0.45
    text: title
    Accessible.description: subtitle

    background: ContinuousRectangle {
        radius: 14
        color: control.fillColor
        strokeColor: Theme.hairline
        strokeWidth: 1
        Behavior on color { ThemeColorAnimation { token: Theme.hoverEase } }
    }
    contentItem: RowLayout {
        spacing: 12
        SymbolTile { symbol: control.symbol; size: 34; tinted: true }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: control.title
                font: Theme.subheadlineFont
                color: Theme.text
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                objectName: "subtitle"
                Layout.fillWidth: true
                text: control.subtitle
                font: Theme.footnoteFont
                color: Theme.textSecondary
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
        Symbol {
            name: "chevron.right"
            size: 11
            color: Theme.textTertiary
        }
    }
}
