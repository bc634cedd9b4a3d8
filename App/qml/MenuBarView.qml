import QtQuick
import QtQuick.Controls
import Tarsel.Design

// The tray panel: whether the app is ready, one row per drive with its write switch, and the four
// fixed rows.
Rectangle {
    id: root

    property QtObject drives
    property QtObject onboarding
    property QtObject navigation
    signal openWindow()
    signal quit()

    readonly property bool requirementsKnown: onboarding.hasChecked
    readonly property string lockReason: requirementsKnown
        ? drives.lockReasonName(onboarding.allSatisfied, onboarding.isFinishingUpdate, onboarding.needsRestart)
        : ""
    // A failure on show is never "Ready".
    readonly property bool failing: drives.presentedError.message !== undefined
    readonly property color statusColor: (requirementsKnown && lockReason !== "") || failing
        ? Theme.amber : Theme.green
    readonly property string statusText: ({
        setupIncomplete: qsTranslate("Tarsel", "Setup needed"),
        finishingUpdate: qsTranslate("Tarsel", "Finishing update…"),
        restartNeeded: qsTranslate("Tarsel", "Restart to finish update"),
    })[lockReason] || (failing ? qsTranslate("Tarsel", "Needs attention")
                               : qsTranslate("Tarsel", "Ready"))

    width: 340
    implicitHeight: column.implicitHeight
    color: Theme.panel

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: 46
            Row {
                x: 14
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                AppIconImage { size: 20 }
                Wordmark { size: 14; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                objectName: "statusGroup"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                opacity: root.requirementsKnown ? 1 : 0
                Accessible.name: root.statusText
                StatusDot { color: root.statusColor; size: 7; glow: true; anchors.verticalCenter: parent.verticalCenter }
                Text { textFormat: Text.PlainText; objectName: "statusText"; text: root.statusText; color: root.statusColor; font: Theme.systemFont(12.5, Font.DemiBold) }
            }
        }
        HairLine {}
        Item {
            width: parent.width
            height: root.drives.drives.length === 0 ? empty.height : Math.min(list.contentHeight + 16, 360)
            Column {
                id: empty
                visible: root.drives.drives.length === 0
                width: parent.width
                topPadding: 18
                bottomPadding: 18
                spacing: 4
                Text { textFormat: Text.PlainText; text: qsTranslate("Tarsel", "Plug in a drive"); font: Theme.systemFont(15, Font.DemiBold); color: Theme.text; anchors.horizontalCenter: parent.horizontalCenter }
                Text { textFormat: Text.PlainText; text: qsTranslate("Tarsel", "Any Windows (NTFS) drive opens with read and write."); font: Theme.captionFont; color: Theme.textSecondary; anchors.horizontalCenter: parent.horizontalCenter }
            }
            ListView {
                id: list
                objectName: "driveList"
                visible: root.drives.drives.length > 0
                anchors.fill: parent
                anchors.margins: 8
                spacing: 2
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.drives.drives
                delegate: MenuBarDriveRow {
                    required property var modelData
                    width: list.width
                    drive: modelData
                    drives: root.drives
                    locked: root.lockReason !== ""
                }
            }
        }
        HairLine {}
        Column {
            width: parent.width
            padding: 8
            spacing: 2
            MenuRow { objectName: "openRow"; width: parent.width - 16; title: qsTranslate("Tarsel", "Open Tarsel"); symbol: "macwindow"; onTriggered: root.openWindow() }
            MenuRow {
                objectName: "settingsRow"
                width: parent.width - 16
                title: qsTranslate("Tarsel", "Settings…")
                symbol: "gearshape"
                shortcut: "Ctrl+,"
                onTriggered: { root.navigation.openSettings(); root.openWindow() }
            }
            MenuRow { objectName: "ejectAllRow"; width: parent.width - 16; title: qsTranslate("Tarsel", "Eject All"); symbol: "eject"; enabled: root.drives.drives.length > 0; onTriggered: root.drives.ejectAll() }
            MenuRow { objectName: "quitRow"; width: parent.width - 16; title: qsTranslate("Tarsel", "Quit Tarsel"); symbol: "power"; shortcut: "Ctrl+Q"; onTriggered: root.quit() }
        }
    }
}
