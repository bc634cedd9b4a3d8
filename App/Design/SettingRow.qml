import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// A row of a settings group: an optional symbol, the title with an optional explanation under it,
// and the row's control (its children) at the end.
Item {
    id: root

    property string title
    property string subtitle
    property string symbol
    default property alias trailing: trailingHolder.data

    implicitWidth: row.implicitWidth + 36
    implicitHeight: row.implicitHeight + 28
    Layout.fillWidth: true

    FontMetrics {
        id: captionMetrics
        font: Theme.captionFont
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 16

        Item {
            visible: root.symbol !== ""
            Layout.preferredWidth: 22
            Layout.preferredHeight: icon.implicitHeight
            Accessible.ignored: true
            Symbol {
                id: icon
                anchors.centerIn: parent
                name: root.symbol
                size: 16
                color: Theme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                font: Theme.subheadlineFont
                color: Theme.text
                wrapMode: Text.WordWrap
            }
            Text {
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                textFormat: Text.PlainText
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: captionMetrics.height + 1.5
            }
        }
        Item {
            id: trailingHolder
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
