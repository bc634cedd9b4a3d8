import QtQuick
import Tarsel.Design
import Tarsel.Setup

// The permission page once everything is on: the confirmation and the picture with its switch on.
Column {
    id: root

    property bool both: false
    readonly property var texts: SetupRules.permissionOnTexts(both)

    spacing: 0

    Reveal {
        order: 0
        width: parent.width
        PageTitle {
            objectName: "permissionTitle"
            width: parent.width
            text: root.texts.title
            font: Theme.systemFont(32, Font.Bold)
        }
    }
    Item { width: 1; height: 10 }
    Reveal {
        order: 1
        width: parent.width
        LeadText { width: parent.width; text: root.texts.lead }
    }
    Item { width: 1; height: 24 }
    Reveal {
        order: 2
        width: parent.width
        SettingsMockCard {
            objectName: "mockCard"
            width: parent.width
            path: root.texts.path
            section: root.texts.section
            rowTitle: root.texts.rowTitle
            rowSubtitle: root.texts.rowSubtitle
            isOn: true
        }
    }
    Item { width: 1; height: 14 }
    Reveal {
        order: 3
        width: parent.width
        Text {
            width: parent.width
            text: root.texts.footnote
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.systemFont(13)
            lineHeight: 1.2
            wrapMode: Text.WordWrap
        }
    }
}
