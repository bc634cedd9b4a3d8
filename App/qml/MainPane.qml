import QtQuick
import Tarsel.Design
import Tarsel.Drives
import Tarsel.Files
import Tarsel.Setup

// The main pane: the drives pane (a drive's files or page, a place, the empty state), or the
// settings page of the current tab.
Rectangle {
    id: root
    property QtObject navigation
    property QtObject drives
    property QtObject onboarding
    property QtObject phones: null
    property QtObject workspace: null
    property QtObject helper: null
    property QtObject fileSystem: null
    property QtObject loginItem: null
    property QtObject updates: null
    property QtObject transfers: null
    property real titlebarCenter: 26

    color: Theme.background

    DrivesPane {
        objectName: "drivesPane"
        anchors.fill: parent
        visible: !root.navigation.showsSettings
        drives: root.drives
        navigation: root.navigation
        onboarding: root.onboarding
        phones: root.phones
        workspace: root.workspace
        restartStartedAt: root.helper && root.helper.restartStartedAt ? root.helper.restartStartedAt
                                                                      : new Date(NaN)
    }
    Loader {
        objectName: "settingsLoader"
        anchors.fill: parent
        active: root.navigation.showsSettings
        sourceComponent: SettingsPage {
            objectName: "settingsPage"
            tab: root.navigation.settingsTab
            onboarding: root.onboarding
            helper: root.helper
            fileSystem: root.fileSystem
            drives: root.drives
            updates: root.updates
            loginItem: root.loginItem
            files: FilePreferences
            transfers: root.transfers
        }
    }
}
