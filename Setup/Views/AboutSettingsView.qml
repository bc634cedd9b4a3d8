import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The About tab: the icon and word mark, the version, the links to the site and support, the
// versions of the app, the NTFS engine and the system, and the legal notice.
ColumnLayout {
    id: root

    spacing: 0

    component VersionRow: RowLayout {
        id: versionRow
        property string label
        property string value
        Layout.fillWidth: true
        Layout.leftMargin: 18
        Layout.rightMargin: 18
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        Text { textFormat: Text.PlainText; text: versionRow.label; color: Theme.textSecondary; font: Theme.systemFont(13.5) }
        Item { Layout.fillWidth: true }
        TextEdit {
            objectName: "versionValue"
            text: versionRow.value
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            color: Theme.text
            font: Theme.namedFont("JetBrainsMono-Medium", 12)
        }
    }

    Reveal {
        order: 0
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 88
        implicitHeight: 88
        AppIconImage { size: 88 }
    }
    Reveal {
        order: 0
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 18
        implicitWidth: wordmark.implicitWidth
        implicitHeight: wordmark.implicitHeight
        Wordmark { id: wordmark; size: 26; color: Theme.text }
    }
    Text {
        objectName: "versionLine"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        text: qsTranslate("Tarsel", "Version %1").arg(SetupRules.versionText())
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.systemFont(13)
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        text: qsTranslate("Tarsel", "Read and write Windows (NTFS) drives on your computer.")
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.systemFont(14)
    }
    Reveal {
        order: 1
        Layout.fillWidth: true
        Layout.topMargin: 22
        GroupCard {
            objectName: "linksCard"
            width: parent.width
            Repeater {
                model: SetupRules.aboutLinks(SetupRules.siteRoot(), SetupRules.languageCode(), SetupRules.supportURL())
                // A layout of its own, so that the card's rows stack by each link's height.
                delegate: ColumnLayout {
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 0
                    GroupDivider { visible: index > 0; inset: 18; Layout.fillWidth: true }
                    AboutLink {
                        objectName: "aboutLink"
                        Layout.fillWidth: true
                        title: modelData.title
                        detail: modelData.detail
                        url: modelData.url
                    }
                }
            }
        }
    }
    Reveal {
        order: 2
        Layout.fillWidth: true
        Layout.topMargin: 12
        GroupCard {
            width: parent.width
            ColumnLayout {
                width: parent.width
                spacing: 0
                VersionRow { label: qsTranslate("Tarsel", "Version"); value: SetupRules.versionText() }
                GroupDivider { inset: 18; Layout.fillWidth: true }
                VersionRow { label: qsTranslate("Tarsel", "NTFS engine"); value: SetupRules.ntfsEngineText() }
                GroupDivider { inset: 18; Layout.fillWidth: true }
                VersionRow { label: SetupRules.systemName(); value: Theme.macOSVersionText() }
            }
        }
    }
    Text {
        objectName: "legalNotice"
        Layout.fillWidth: true
        Layout.topMargin: 18
        horizontalAlignment: Text.AlignHCenter
        text: SetupRules.legalNotice()
        textFormat: Text.PlainText
        color: Theme.textTertiary
        font: Theme.systemFont(11.5)
        wrapMode: Text.WordWrap
    }
}
