import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Setup

// The settings inside the main window: the page of a tab in a scrolling column, at most 704
// points wide (624 for About), centred in the pane.
ScrollView {
    id: root

    property string tab: "general"
    property QtObject onboarding
    property QtObject helper
    property QtObject fileSystem
    property QtObject drives
    property QtObject updates
    property QtObject loginItem
    property QtObject files
    property QtObject transfers: null
    readonly property real columnWidth: Math.min(tab === "about" ? 624 : 704, availableWidth - 64)
    readonly property Item page: loader.item

    contentWidth: availableWidth
    contentHeight: loader.implicitHeight + 60
    clip: true

    Item {
        width: root.availableWidth
        implicitHeight: loader.implicitHeight + 60
        Loader {
            id: loader
            objectName: "settingsColumn"
            x: (parent.width - width) / 2
            y: 28
            width: root.columnWidth
            sourceComponent: root.tab === "system" ? systemPage : root.tab === "about" ? aboutPage : generalPage
        }
    }

    Component {
        id: generalPage
        GeneralSettingsView {
            objectName: "generalPage"
            drives: root.drives
            updates: root.updates
            loginItem: root.loginItem
            files: root.files
            transfers: root.transfers
        }
    }
    Component {
        id: systemPage
        SystemSettingsView {
            objectName: "systemPage"
            onboarding: root.onboarding
            helper: root.helper
            fileSystem: root.fileSystem
        }
    }
    Component {
        id: aboutPage
        AboutSettingsView { objectName: "aboutPage" }
    }
}
