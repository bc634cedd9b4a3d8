import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The General tab: the interface language, starting at login, write access on connect, checked
// copies and updates. Every setting lives in the object that owns it.
ColumnLayout {
    id: root

    property QtObject drives
    property QtObject updates
    property QtObject loginItem
    property QtObject files
    property QtObject transfers: null
    readonly property bool showsNotice: loginItem !== null
        && (loginItem.status === "requiresApproval" || (loginItem.problem !== undefined && loginItem.problem !== ""))

    spacing: 0

    Component.onCompleted: if (loginItem) loginItem.refresh()

    Reveal {
        order: 0
        Layout.fillWidth: true
        SettingsTitle { width: parent.width; text: qsTranslate("Tarsel", "General", "Settings page title") }
    }

    SectionLabel {
        Layout.topMargin: 24
        Layout.bottomMargin: 8
        text: qsTranslate("Tarsel", "Language", "Settings section title")
    }
    Reveal {
        order: 1
        Layout.fillWidth: true
        GroupCard {
            width: parent.width
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "Language")
                subtitle: qsTranslate("Tarsel", "Tarsel follows your system unless you pick a language.")
                LanguageButton { objectName: "languageButton"; transfers: root.transfers }
            }
        }
    }

    SectionLabel {
        Layout.topMargin: 28
        Layout.bottomMargin: 8
        text: qsTranslate("Tarsel", "Startup", "Settings section title")
    }
    Reveal {
        order: 1
        Layout.fillWidth: true
        GroupCard {
            width: parent.width
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "Open Tarsel at login")
                subtitle: qsTranslate("Tarsel", "Stays in the system tray, so drives switch to read and write the moment they're plugged in.")
                OrangeSwitchStyle {
                    objectName: "openAtLoginSwitch"
                    text: qsTranslate("Tarsel", "Open Tarsel at login")
                    checked: root.loginItem ? root.loginItem.isOn : false
                    onToggled: root.loginItem.setOn(checked)
                }
            }
            GroupDivider { inset: 18 }
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "Write on connect")
                subtitle: qsTranslate("Tarsel", "Give NTFS drives read and write access as soon as they're connected.")
                OrangeSwitchStyle {
                    objectName: "writeOnConnectSwitch"
                    text: qsTranslate("Tarsel", "Write on connect")
                    checked: root.drives ? root.drives.autoEnableWriteAccess : true
                    onToggled: root.drives.autoEnableWriteAccess = checked
                }
            }
        }
    }
    LoginItemNotice {
        objectName: "loginItemNotice"
        Layout.fillWidth: true
        Layout.topMargin: 12
        visible: opacity > 0
        opacity: root.showsNotice ? 1 : 0
        Behavior on opacity { ThemeAnimation { token: Theme.quickEase } }
        loginItem: root.loginItem
    }

    SectionLabel {
        Layout.topMargin: 28
        Layout.bottomMargin: 8
        text: qsTranslate("Tarsel", "Copying", "Settings section title")
    }
    Reveal {
        order: 2
        Layout.fillWidth: true
        GroupCard {
            width: parent.width
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "Check copies")
                subtitle: qsTranslate("Tarsel", "After copying, read every file back from the drive and compare its SHA-256 checksum with the original's. Copies take about twice as long. A copy that doesn't match is deleted, and you're told.")
                OrangeSwitchStyle {
                    objectName: "checkCopiesSwitch"
                    text: qsTranslate("Tarsel", "Check copies")
                    Accessible.name: qsTranslate("Tarsel", "Check copies after copying")
                    checked: root.files ? root.files.checkCopies : false
                    onToggled: root.files.checkCopies = checked
                }
            }
        }
    }

    SectionLabel {
        Layout.topMargin: 28
        Layout.bottomMargin: 8
        text: qsTranslate("Tarsel", "Updates", "Settings section title")
    }
    Reveal {
        order: 3
        Layout.fillWidth: true
        GroupCard {
            width: parent.width
            SettingRow {
                width: parent.width
                title: "Tarsel " + SetupRules.appVersion()
                subtitle: root.updates
                          ? SetupRules.updateText(root.updates.isAvailable, root.updates.lastCheck,
                                                  root.updates.availableVersion)
                          : ""
                RowLayout {
                    spacing: 8
                    SecondaryButtonStyle {
                        objectName: "releasePageButton"
                        visible: root.updates !== null && root.updates.availableVersion !== ""
                        compact: true
                        tint: Theme.text
                        text: qsTranslate("Tarsel", "Release Page ↗")
                        onClicked: SetupRules.open(root.updates.releasePage)
                    }
                    SecondaryButtonStyle {
                        objectName: "checkForUpdatesButton"
                        compact: true
                        tint: Theme.text
                        text: qsTranslate("Tarsel", "Check for Updates…")
                        enabled: root.updates !== null && root.updates.isAvailable && root.updates.canCheckForUpdates
                        onClicked: root.updates.checkForUpdates()
                        RowLayout {
                            spacing: 8
                            Spinner {
                                visible: root.updates !== null && root.updates.isAvailable && !root.updates.canCheckForUpdates
                                size: 12
                                
                            }
                            Text {
                                text: qsTranslate("Tarsel", "Check for Updates…")
                                textFormat: Text.PlainText
                                color: Theme.text
                                font: Theme.subheadlineFont
                            }
                        }
                    }
                }
            }
            GroupDivider { inset: 18 }
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "Check automatically")
                subtitle: qsTranslate("Tarsel", "Once a day, and when Tarsel opens. Your package manager installs updates.")
                OrangeSwitchStyle {
                    objectName: "checkAutomaticallySwitch"
                    text: qsTranslate("Tarsel", "Check automatically")
                    Accessible.name: qsTranslate("Tarsel", "Check for updates automatically")
                    enabled: root.updates !== null && root.updates.isAvailable
                    checked: root.updates ? root.updates.automaticallyChecks : false
                    onToggled: root.updates.automaticallyChecks = checked
                }
            }
        }
    }
}
