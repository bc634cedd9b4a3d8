import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The permission page while an approval is missing: which one, why, the picture of where it is
// turned on with its live status, a note, and the failure's own message.
Column {
    id: root

    property QtObject onboarding
    property bool needsRestart: false
    property string helperExplanation
    readonly property string selected: onboarding ? onboarding.selected : "fileSystemExtension"
    readonly property string status: onboarding ? onboarding.statusKind(selected) : "unknown"
    readonly property var texts: SetupRules.permissionTexts(selected, needsRestart, helperExplanation)
    readonly property string caption: onboarding ? SetupRules.approvalCaption(onboarding.requirements, selected) : ""

    spacing: 0

    Text {
        objectName: "approvalCaption"
        visible: root.caption !== ""
        text: Theme.upperCased(root.caption, Qt.uiLanguage)
        textFormat: Text.PlainText
        color: Theme.accentHover
        font: Theme.tracked(Theme.systemFont(11.5, Font.DemiBold), 0.7)
        bottomPadding: 10
    }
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
        LeadText { objectName: "permissionLead"; width: parent.width; text: root.texts.lead }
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
            isOn: false
            footer: Component {
                WatchingStrip {
                    objectName: "watchingStrip"
                    status: root.status
                    message: root.onboarding ? root.onboarding.statusText(root.selected) : ""
                    needsRestart: root.needsRestart
                }
            }
        }
    }
    Item { width: 1; height: 14 }
    Reveal {
        order: 3
        width: parent.width
        RowLayout {
            width: parent.width
            spacing: 8
            Symbol {
                name: "info.circle"
                size: 13
                color: Theme.accent
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
            }
            Text {
                objectName: "permissionNote"
                Layout.fillWidth: true
                textFormat: Text.StyledText
                color: Theme.textSecondary
                font: Theme.systemFont(13)
                lineHeight: 1.2
                wrapMode: Text.WordWrap
                text: {
                    let html = ""
                    for (const run of root.texts.note) {
                        const escaped = run.text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                        html += run.emphasised ? "<b><font color=\"" + Theme.text + "\">" + escaped + "</font></b>" : escaped
                    }
                    return html
                }
            }
        }
    }
    Text {
        objectName: "failureMessage"
        width: parent.width
        visible: opacity > 0
        opacity: root.status === "failed" && !root.needsRestart ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        topPadding: 8
        text: root.onboarding && root.status === "failed" ? root.onboarding.statusText(root.selected) : ""
        textFormat: Text.PlainText
        color: Theme.red
        font: Theme.systemFont(12.5)
        wrapMode: Text.WordWrap
    }
}
