import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The System tab: the one-time approvals with their status and the button that fixes each, a
// check again, the helper's tools where the helper is a requirement, and where to get help.
ColumnLayout {
    id: root

    property QtObject onboarding
    property QtObject helper
    property QtObject fileSystem
    readonly property alias checking: checkRun.checking
    readonly property alias lastChecked: checkRun.lastChecked
    property bool working: false
    property string message
    property alias minimumCheck: checkRun.minimum
    readonly property var requirements: onboarding ? onboarding.requirements : []
    readonly property bool fileSystemOn: fileSystem ? SetupRules.fileSystemStateName(fileSystem.kind) === "enabled" : false
    readonly property bool turningOn: fileSystem && fileSystem.turningOn !== undefined ? fileSystem.turningOn : false

    spacing: 0

    Component.onCompleted: {
        if (helper)
            helper.refreshStatus()
        if (onboarding)
            onboarding.checkAllRequirements()
    }

    function checkAgain() { checkRun.start() }
    CheckAgainRun { id: checkRun; onboarding: root.onboarding }
    Reveal {
        order: 0
        Layout.fillWidth: true
        SettingsTitle { width: parent.width; text: qsTranslate("Tarsel", "System", "Settings page title") }
    }
    Reveal {
        order: 0
        Layout.fillWidth: true
        Layout.topMargin: 8
        LeadText {
            width: parent.width
            text: qsTranslate("Tarsel", "The one-time approvals your computer needs. Tarsel checks them every time it opens.")
        }
    }

    Reveal {
        order: 1
        Layout.fillWidth: true
        Layout.topMargin: 20
        GroupCard {
            width: parent.width
            Repeater {
                model: root.requirements
                // A layout of its own, so that the card's rows stack by each row's height.
                delegate: ColumnLayout {
                    id: requirementRow
                    required property string modelData
                    required property int index
                    readonly property string status: root.onboarding ? root.onboarding.statusKind(modelData) : "unknown"
                    readonly property var indicator: SetupRules.statusIndicator(status)
                    readonly property bool isFileSystem: modelData === "fileSystemExtension"
                    objectName: "requirement_" + modelData
                    Layout.fillWidth: true
                    spacing: 0
                    GroupDivider { visible: requirementRow.index > 0; inset: 56 }
                    SettingRow {
                        Layout.fillWidth: true
                        title: requirementRow.isFileSystem ? "Tarsel File System" : qsTranslate("Tarsel", "Background Helper")
                        subtitle: root.onboarding ? root.onboarding.summary(requirementRow.modelData) : ""
                        symbol: requirementRow.isFileSystem ? "externaldrive" : "checkmark.shield"
                        RowLayout {
                            spacing: 12
                            RowLayout {
                                objectName: "statusIndicator"
                                spacing: 7
                                ToolTip.visible: indicatorHover.hovered
                                ToolTip.text: root.onboarding ? root.onboarding.statusLabel(requirementRow.modelData) : ""
                                HoverHandler { id: indicatorHover }
                                StatusDot {
                                    visible: requirementRow.indicator.mark === "dot"
                                    size: 8
                                    color: requirementRow.indicator.colour === "green" ? Theme.green
                                           : requirementRow.indicator.colour === "red" ? Theme.red : Theme.amber
                                }
                                Spinner { visible: requirementRow.indicator.mark === "spinner"; size: 13 }
                                Text {
                                    objectName: "statusText"
                                    visible: text !== ""
                                    text: requirementRow.indicator.text
                                    textFormat: Text.PlainText
                                    color: requirementRow.indicator.colour === "green" ? Theme.green
                                           : requirementRow.indicator.colour === "red" ? Theme.red : Theme.amber
                                    font: Theme.systemFont(13, Font.DemiBold)
                                }
                            }
                            PrimaryButtonStyle {
                                objectName: "requirementButton"
                                visible: requirementRow.status !== "satisfied"
                                compact: true
                                text: requirementRow.isFileSystem ? qsTranslate("Tarsel", "Turn On") : qsTranslate("Tarsel", "Allow Helper")
                                enabled: root.onboarding !== null && root.onboarding.activeSetup === ""
                                         && !(requirementRow.isFileSystem && root.turningOn)
                                onClicked: root.onboarding.setUp(requirementRow.modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    Reveal {
        order: 2
        Layout.fillWidth: true
        Layout.topMargin: 18
        RowLayout {
            width: parent.width
            spacing: 10
            SecondaryButtonStyle {
                objectName: "checkAgainButton"
                compact: true
                tint: Theme.text
                enabled: !root.checking
                text: root.checking ? qsTranslate("Tarsel", "Checking…") : qsTranslate("Tarsel", "Check again")
                onClicked: root.checkAgain()
                RowLayout {
                    spacing: 8
                    Spinner { visible: root.checking; size: 12 }
                    Text {
                        text: root.checking ? qsTranslate("Tarsel", "Checking…") : qsTranslate("Tarsel", "Check again")
                        textFormat: Text.PlainText
                        color: Theme.text
                        font: Theme.subheadlineFont
                    }
                }
            }
            SecondaryButtonStyle {
                objectName: "turnOnButton"
                compact: true
                tint: Theme.text
                text: qsTranslate("Tarsel", "Turn On")
                enabled: !root.fileSystemOn && !root.turningOn
                         && (root.onboarding === null || root.onboarding.activeSetup === "")
                onClicked: root.onboarding.setUp("fileSystemExtension")
            }
            // The summary takes the rest of the row (a column grows only as far as its widest
            // line that can grow: without one the row spreads its spare width between the buttons).
            ColumnLayout {
                spacing: 2
                Layout.leftMargin: 6
                Layout.fillWidth: true
                Text {
                    objectName: "summary"
                    Layout.fillWidth: true
                    text: root.onboarding && root.onboarding.allSatisfied
                          ? qsTranslate("Tarsel", "Everything is turned on")
                          : qsTranslate("Tarsel", "Something needs your OK")
                    textFormat: Text.PlainText
                    color: root.onboarding && root.onboarding.allSatisfied ? Theme.green : Theme.amber
                    font: Theme.systemFont(12.5)
                }
                Text {
                    objectName: "checkedAt"
                    Layout.fillWidth: true
                    visible: root.lastChecked !== null
                    text: root.lastChecked ? SetupRules.checkedAtText(root.lastChecked) : ""
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.systemFont(12.5)
                }
            }
        }
    }

    ColumnLayout {
        objectName: "helperTools"
        visible: root.requirements.indexOf("helper") >= 0
        Layout.fillWidth: true
        spacing: 0
        SectionLabel {
            Layout.topMargin: 28
            Layout.bottomMargin: 8
            text: qsTranslate("Tarsel", "Background helper", "Settings section title")
        }
        GroupCard {
            Layout.fillWidth: true
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "Helper tools")
                subtitle: root.helper
                          ? SetupRules.helperDetail(SetupRules.helperStateName(root.helper.state),
                                                    root.helper.handshake && root.helper.handshake.helperVersion
                                                        ? root.helper.handshake.helperVersion : "")
                          : ""
                RowLayout {
                    spacing: 8
                    SecondaryButtonStyle {
                        objectName: "resetHelper"
                        compact: true
                        tint: Theme.text
                        enabled: !root.working
                        text: qsTranslate("Tarsel", "Reset")
                        onClicked: { root.working = true; root.onboarding.resetHelper() }
                    }
                    SecondaryButtonStyle {
                        objectName: "removeHelper"
                        compact: true
                        tint: Theme.text
                        enabled: !root.working
                        text: qsTranslate("Tarsel", "Remove")
                        onClicked: { root.working = true; root.onboarding.removeHelper() }
                    }
                }
            }
        }
        Text {
            objectName: "helperMessage"
            visible: root.message !== ""
            Layout.topMargin: 8
            text: root.message
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.systemFont(12.5)
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Connections {
            target: root.onboarding
            ignoreUnknownSignals: true
            function onHelperToolFinished(outcome) {
                root.message = outcome
                root.working = false
            }
        }
    }

    SectionLabel {
        Layout.topMargin: 28
        Layout.bottomMargin: 8
        text: qsTranslate("Tarsel", "Help", "Settings section title")
    }
    Reveal {
        order: 3
        Layout.fillWidth: true
        GroupCard {
            width: parent.width
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "File system still off?")
                subtitle: qsTranslate("Tarsel", "Check that /sbin/mount.tarsel is installed and executable, then choose Check again.")
                SecondaryButtonStyle {
                    compact: true
                    tint: Theme.text
                    text: qsTranslate("Tarsel", "Setup Guide ↗")
                    onClicked: SetupRules.open(SetupRules.webURL("/support/?ref=app"))
                }
            }
            GroupDivider { inset: 18 }
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "Still stuck?")
                subtitle: qsTranslate("Tarsel", "Open a support ticket on %1. A real person replies, usually within a day.").arg(SetupRules.siteHost())
                SecondaryButtonStyle {
                    compact: true
                    tint: Theme.text
                    text: qsTranslate("Tarsel", "Contact Support ↗")
                    onClicked: SetupRules.open(SetupRules.supportURL())
                }
            }
        }
    }
}
