import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Drives

// Why writing is held back, above the drives pane, with the one thing to do about it.
Card {
    id: root

    // "setupIncomplete", "finishingUpdate" or "restartNeeded".
    property string reason
    property var action: null
    property date restartStartedAt: new Date(NaN)
    readonly property var texts: DriveRules.lockBanner(reason)

    padding: 16
    cornerRadius: 14
    tint: texts.accentTint ? Theme.accent : Theme.amber

    RowLayout {
        width: root.width - 2 * root.padding
        spacing: 12
        SymbolTile { symbol: root.texts.symbol; size: 34; tinted: true }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                objectName: "title"
                text: root.texts.title
                textFormat: Text.PlainText
                color: Theme.text
                font: Theme.subheadlineFont
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "message"
                text: root.texts.message
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.captionFont
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
            UpdateProgressBar {
                objectName: "progress"
                visible: root.texts.showsProgress
                restartStartedAt: root.restartStartedAt
                Layout.topMargin: 6
                Layout.fillWidth: true
            }
        }
        Item { Layout.minimumWidth: 12; Layout.fillWidth: false }
        Loader {
            sourceComponent: root.texts.primaryButton ? primary : secondary
        }
    }

    Component {
        id: primary
        PrimaryButtonStyle {
            objectName: "button"
            compact: true
            text: root.texts.button
            ToolTip.text: root.texts.buttonHelp
            ToolTip.visible: hovered && ToolTip.text !== ""
            onClicked: if (root.action) root.action()
        }
    }
    Component {
        id: secondary
        SecondaryButtonStyle {
            objectName: "button"
            tint: Theme.text
            text: root.texts.button
            ToolTip.text: root.texts.buttonHelp
            ToolTip.visible: hovered && ToolTip.text !== ""
            onClicked: if (root.action) root.action()
        }
    }
}
