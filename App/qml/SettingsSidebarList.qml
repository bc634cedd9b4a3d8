import QtQuick
import Tarsel.Design

// The settings list: a back row (Escape), the heading and one row per settings page.
Item {
    id: root

    property QtObject navigation
    property QtObject onboarding
    readonly property var tabs: [
        { tab: "general", title: qsTranslate("Tarsel", "General", "Settings page title"), symbol: "gearshape" },
        { tab: "system", title: qsTranslate("Tarsel", "System", "Settings page title"), symbol: "checkmark.shield" },
        { tab: "about", title: qsTranslate("Tarsel", "About", "Settings page title"), symbol: "info.circle" },
    ]

    Shortcut {
        sequence: "Escape"
        enabled: root.visible && root.navigation.showsSettings
        onActivated: root.navigation.showsSettings = false
    }
    SelectionNamespace { id: selection; anchors.fill: parent }

    Column {
        x: 10
        y: 12
        width: parent.width - 20
        spacing: 2
        SidebarRowStyle {
            objectName: "backRow"
            width: parent.width
            height: 32
            onClicked: root.navigation.showsSettings = false
            Row {
                x: 10
                height: 32
                spacing: 6
                Symbol { name: "chevron.left"; size: 11; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "backTitle"
                    text: root.onboarding.phase === "finished" ? qsTranslate("Tarsel", "Drives")
                                                               : qsTranslate("Tarsel", "Setup")
                    textFormat: Text.PlainText
                    font: Theme.systemFont(13)
                    color: Theme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Text {
            text: qsTranslate("Tarsel", "Settings")
            textFormat: Text.PlainText
            font: Theme.systemFont(13, Font.DemiBold)
            color: Theme.textSecondary
            leftPadding: 10
            topPadding: 14
            bottomPadding: 6
            Accessible.role: Accessible.Heading
        }
        Repeater {
            model: root.tabs
            SidebarRowStyle {
                id: tabRow
                required property var modelData
                width: parent.width
                height: 38
                isSelected: root.navigation.settingsTab === modelData.tab
                Accessible.selected: isSelected
                onClicked: root.navigation.settingsTab = modelData.tab
                SelectionHighlight {
                    anchors.fill: parent
                    isSelected: tabRow.isSelected
                    namespace: selection
                }
                Row {
                    x: 10
                    height: 38
                    spacing: 10
                    Symbol { name: modelData.symbol; size: 15; color: Theme.accent; width: 20; anchors.verticalCenter: parent.verticalCenter }
                    Text { textFormat: Text.PlainText; text: modelData.title; font: Theme.systemFont(14); color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
