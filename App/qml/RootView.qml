import QtQuick
import Tarsel.Design

// The main window's content: the setup flow, or the app itself once setup is finished or while
// the settings are open. It hands the measured title-bar geometry to the views below it.
Item {
    id: root

    property QtObject onboarding
    property QtObject navigation
    property QtObject drives
    property QtObject transfers
    property QtObject fileSystem
    property QtObject phones: null
    property QtObject workspace: null
    property QtObject helper: null
    // The window buttons' measured centre and trailing edge (26 and 78 until measured).
    readonly property real titlebarCenter: configurator.trafficLightsCenter
    readonly property real trafficLightsTrailing: configurator.trafficLightsTrailing
    readonly property bool showsMain: onboarding.phase === "finished" || navigation.showsSettings

    WindowConfigurator { id: configurator; objectName: "windowConfigurator"; tall: false }

    Rectangle { anchors.fill: parent; color: Theme.background }

    MainWindowView {
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.showsMain ? 1 : 0
        Behavior on opacity { ThemeAnimation { token: Theme.spring } }
        drives: root.drives
        navigation: root.navigation
        onboarding: root.onboarding
        transfers: root.transfers
        phones: root.phones
        workspace: root.workspace
        helper: root.helper
        fileSystem: root.fileSystem
        titlebarCenter: root.titlebarCenter
        trafficLightsTrailing: root.trafficLightsTrailing
    }
    SetupView {
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.showsMain ? 0 : 1
        Behavior on opacity { ThemeAnimation { token: Theme.spring } }
        onboarding: root.onboarding
    }
}
