import QtQuick
import Tarsel.Design

// The introductory paragraph under a title; wraps onto as many lines as it needs.
Item {
    id: root

    property string text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    FontMetrics {
        id: metrics
        font: Theme.leadFont
    }
    Text {
        id: label
        width: parent.width
        text: root.text
        textFormat: Text.PlainText
        font: Theme.leadFont
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: metrics.height + 3
    }
}
