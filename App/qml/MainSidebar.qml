import QtQuick
import Tarsel.Design
import Tarsel.Drives

// The sidebar: the header with the app's name beside the window buttons, the drive list or the
// settings list, and the footer.
Rectangle {
    id: root

    property QtObject drives
    property QtObject navigation
    property QtObject onboarding
    property QtObject phones: null
    property real titlebarCenter: 26
    property real trafficLightsTrailing: 78

    color: Theme.panel

    SidebarHeader {
        id: header
        objectName: "sidebarHeader"
        width: parent.width
        titlebarCenter: root.titlebarCenter
        trafficLightsTrailing: root.trafficLightsTrailing
    }
    Item {
        y: header.height
        width: parent.width
        height: parent.height - header.height - footer.height
        clip: true
        DriveSidebarList {
            anchors.fill: parent
            visible: opacity > 0
            opacity: root.navigation.showsSettings ? 0 : 1
            Behavior on opacity { ThemeAnimation { token: Theme.quickEase } }
            drives: root.drives
            navigation: root.navigation
            phones: root.phones
        }
        SettingsSidebarList {
            anchors.fill: parent
            visible: opacity > 0
            opacity: root.navigation.showsSettings ? 1 : 0
            Behavior on opacity { ThemeAnimation { token: Theme.quickEase } }
            navigation: root.navigation
            onboarding: root.onboarding
        }
    }
    SidebarFooter {
        id: footer
        objectName: "footer"
        y: parent.height - height
        width: parent.width
        height: 56
        drives: root.drives
        navigation: root.navigation
        onboarding: root.onboarding
    }
}
