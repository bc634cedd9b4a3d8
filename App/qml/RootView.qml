import QtQuick
import Tarsel.Design
import Tarsel.Setup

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
    property QtObject loginItem: null
    property QtObject updates: null

    // The setup's Restart Now: the shell asks the system to restart.
    signal restartRequested()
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
        loginItem: root.loginItem
        updates: root.updates
        titlebarCenter: root.titlebarCenter
        trafficLightsTrailing: root.trafficLightsTrailing
    }
    Loader {
        objectName: "setupLoader"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.showsMain ? 0 : 1
        Behavior on opacity { ThemeAnimation { token: Theme.spring } }
        // Made while the setup shows, so each showing starts afresh (the open-at-login choice).
        active: !root.showsMain || opacity > 0
        sourceComponent: SetupView {
            objectName: "setupView"
            onboarding: root.onboarding
            drives: root.drives
            helper: root.helper
            fileSystem: root.fileSystem
            transfers: root.transfers
            titlebarCenter: root.titlebarCenter
            trafficLightsTrailing: root.trafficLightsTrailing
            onRestartRequested: root.restartRequested()
            onOpenLoginItemsRequested: if (root.loginItem) root.loginItem.openLoginItems()
            onShowInFileManager: path => SetupRules.revealFolder(path)
        }
    }
}
