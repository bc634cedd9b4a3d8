import QtQuick
import Tarsel.Design
import Tarsel.Drives

// The main pane: the drives pane (a drive's files or page, a place, the empty state), or the
// settings page of the current tab (a stand-in until the settings pages land).
Rectangle {
    id: root
    property QtObject navigation
    property QtObject drives
    property QtObject onboarding
    property QtObject phones: null
    property QtObject workspace: null
    property QtObject helper: null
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
    Text {
        anchors.centerIn: parent
        visible: root.navigation.showsSettings
        text: root.navigation.settingsTab
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.bodyFont
    }
}
