import QtQuick
import Tarsel.Design

// The main pane: the settings page of the current tab, or the drive pages (stand-ins until the
// settings and the drive pages land).
Rectangle {
    id: root
    property QtObject navigation
    property QtObject drives
    property real titlebarCenter: 26

    color: Theme.background
    Text {
        anchors.centerIn: parent
        text: root.navigation.showsSettings ? root.navigation.settingsTab
                                            : qsTranslate("Tarsel", "Choose a drive")
        color: Theme.textSecondary
        font: Theme.bodyFont
    }
}
