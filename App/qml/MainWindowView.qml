import QtQuick
import Tarsel.Design
import Tarsel.Phones
import Tarsel.Tools

// The main window once setup is finished (or while the settings are open): a 280-wide sidebar, a
// hairline and the main pane; failed drive operations in an alert that can force them; the
// transfer centre's questions.
Item {
    id: root

    property QtObject drives
    property QtObject navigation
    property QtObject onboarding
    property QtObject transfers
    property QtObject phones: null
    property QtObject workspace: null
    property QtObject helper: null
    property QtObject fileSystem: null
    property QtObject loginItem: null
    property QtObject updates: null
    property real titlebarCenter: 26
    property real trafficLightsTrailing: 78

    Row {
        anchors.fill: parent
        MainSidebar {
            id: sidebar
            width: 280
            height: parent.height
            drives: root.drives
            navigation: root.navigation
            onboarding: root.onboarding
            phones: root.phones
            titlebarCenter: root.titlebarCenter
            trafficLightsTrailing: root.trafficLightsTrailing
        }
        HairLine { vertical: true; height: parent.height }
        MainPane {
            width: parent.width - 281
            height: parent.height
            navigation: root.navigation
            drives: root.drives
            onboarding: root.onboarding
            phones: root.phones
            workspace: root.workspace
            helper: root.helper
            fileSystem: root.fileSystem
            loginItem: root.loginItem
            updates: root.updates
            transfers: root.transfers
            titlebarCenter: root.titlebarCenter
        }
    }

    MediaViewerOverlay { anchors.fill: parent; titlebarCenter: root.titlebarCenter }

    DriveOperationAlert { objectName: "driveAlert"; drives: root.drives }
    DriveToolSheetContent {
        objectName: "driveToolSheet"
        navigation: root.navigation
        drives: root.drives
        helper: root.helper
        fileSystem: root.fileSystem
    }
    TransferPromptPresenter { objectName: "prompt"; transfers: root.transfers }
}
