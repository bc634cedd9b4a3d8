import QtQuick
import QtQuick.Controls
import Tarsel.Design

// The sidebar's foot: the settings button and the status row.
Item {
    id: root

    property QtObject drives
    property QtObject navigation
    property QtObject onboarding

    readonly property string lockReason: onboarding.hasChecked
        ? drives.lockReasonName(onboarding.allSatisfied, onboarding.isFinishingUpdate,
                                onboarding.needsRestart)
        : ""
    readonly property var status: {
        switch (lockReason) {
        case "setupIncomplete":
            return { title: qsTranslate("Tarsel", "Setup needed"), color: Theme.amber,
                     detail: qsTranslate("Tarsel", "Finish setup to write to drives") }
        case "finishingUpdate":
            return { title: qsTranslate("Tarsel", "Finishing update…"), color: Theme.textSecondary,
                     detail: qsTranslate("Tarsel", "Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.") }
        case "restartNeeded":
            return { title: qsTranslate("Tarsel", "Restart needed"), color: Theme.amber,
                     detail: qsTranslate("Tarsel", "Restart your computer to finish Tarsel's update") }
        default:
            // A failure on show is never "Ready".
            if (drives.presentedError.message !== undefined)
                return { title: qsTranslate("Tarsel", "Needs attention"), color: Theme.amber,
                         detail: drives.presentedError.message }
            return { title: qsTranslate("Tarsel", "Ready", "Short status: Tarsel works"),
                     color: Theme.green, detail: qsTranslate("Tarsel", "Tarsel is ready") }
        }
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 12
        spacing: 8
        SidebarRowStyle {
            id: settingsButton
            objectName: "settingsButton"
            height: 36
            anchors.verticalCenter: parent.verticalCenter
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("Tarsel", "Settings (Ctrl+,)")
            Accessible.selected: root.navigation.showsSettings
            onClicked: root.navigation.showsSettings ? root.navigation.showsSettings = false
                                                     : root.navigation.openSettings()
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: Theme.raisedPressed
                visible: root.navigation.showsSettings
            }
            Row {
                x: 10
                height: 36
                spacing: 10
                Symbol { name: "gearshape"; size: 16; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTranslate("Tarsel", "Settings")
                    textFormat: Text.PlainText
                    font: Theme.systemFont(14)
                    color: Theme.text
                    anchors.verticalCenter: parent.verticalCenter
                }
                Item { width: 0; height: 1 }
            }
        }
        Item {
            id: statusRow
            objectName: "statusRow"
            height: 30
            // Within the footer: a longer title (a translation) is cut short with an ellipsis.
            width: Math.min(7 + 7 + statusTitle.implicitWidth + 20,
                            Math.max(parent.width - settingsButton.width - parent.spacing, 0))
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: root.status.detail
            ToolTip.visible: statusHover.hovered
            ToolTip.text: root.status.detail
            HoverHandler { id: statusHover }
            Row {
                id: statusContent
                x: 10
                height: parent.height
                spacing: 7
                PulsingDot {
                    objectName: "statusDot"
                    color: root.status.color
                    size: 7
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    id: statusTitle
                    objectName: "statusTitle"
                    width: Math.min(implicitWidth, Math.max(statusRow.width - 20 - 7 - 7, 0))
                    elide: Text.ElideRight
                    text: root.status.title
                    textFormat: Text.PlainText
                    color: root.status.color
                    font: Theme.systemFont(13, Font.DemiBold)
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
