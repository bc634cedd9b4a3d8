import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Drives
import Tarsel.Setup

// The setup's last page: waiting for an NTFS drive, then the first one shown ready with its
// access and free space; below, whether Tarsel opens at login.
StepPage {
    id: root

    property QtObject drives
    property bool openAtLogin: true
    // The first drive that is not the system's own (NTFS), as the drive list describes it; none
    // while there is no such drive.
    readonly property var shownDrive: {
        const list = drives ? drives.drives : []
        for (let i = 0; i < list.length; ++i)
            if (list[i].access !== "native")
                return list[i]
        return null
    }
    readonly property string shownName: shownDrive ? shownDrive.bsdName : ""

    // The success feedback, when the page goes from waiting to a drive.
    signal successFeedback()
    signal showInFileManager(string path)

    maxWidth: 560
    centered: true

    onShownNameChanged: {
        if (shownName !== "" && previousName === "")
            successFeedback()
        previousName = shownName
    }
    property string previousName: ""
    Component.onCompleted: previousName = shownName

    MotionModifier {
        id: motion
        animation: Theme.makeSpring(0.36, 0.86)
        value: root.shownName
        width: parent.width
        implicitHeight: driveHolder.implicitHeight

        Item {
            id: driveHolder
            width: parent.width
            implicitHeight: Math.max(waiting.opacity > 0 ? waiting.implicitHeight : 0,
                                     ready.opacity > 0 ? ready.implicitHeight : 0)

            Column {
                id: waiting
                objectName: "waiting"
                width: parent.width
                visible: opacity > 0
                opacity: root.shownDrive ? 0 : 1
                Behavior on opacity { ThemeAnimation { token: motion.current } }
                Reveal {
                    order: 0
                    width: parent.width
                    DriveDrawing { width: 300; anchors.horizontalCenter: parent.horizontalCenter }
                }
                Item { width: 1; height: 30 }
                Reveal {
                    order: 1
                    width: parent.width
                    PageTitle {
                        width: parent.width
                        text: qsTranslate("Tarsel", "You're all set")
                        font: Theme.systemFont(32, Font.Bold)
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                Item { width: 1; height: 10 }
                Reveal {
                    order: 2
                    width: parent.width
                    Text {
                        width: Math.min(430, parent.width)
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTranslate("Tarsel", "Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.")
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.systemFont(15.5)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }
                Item { width: 1; height: 16 }
                Reveal {
                    order: 2
                    width: parent.width
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 9
                        Accessible.role: Accessible.StaticText
                        Accessible.name: listening.text
                        PulsingDot { anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            id: listening
                            text: qsTranslate("Tarsel", "Listening for a drive…")
                            textFormat: Text.PlainText
                            color: Theme.text
                            font: Theme.systemFont(13.5)
                        }
                    }
                }
            }

            Column {
                id: ready
                objectName: "ready"
                width: parent.width
                visible: opacity > 0
                opacity: root.shownDrive ? 1 : 0
                scale: root.shownDrive ? 1 : 0.97
                Behavior on opacity { ThemeAnimation { token: motion.current } }
                Behavior on scale { ThemeAnimation { token: motion.current } }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.StyledText
                    text: qsTranslate("Tarsel", "It's yours. ") + "<font color=\"" + Theme.accentHover + "\">"
                          + qsTranslate("Tarsel", "Write something.") + "</font>"
                    color: Theme.text
                    font: Theme.tracked(Theme.systemFont(32, Font.Bold), -0.6)
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                }
                Item { width: 1; height: 10 }
                Text {
                    objectName: "readyText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: root.shownDrive
                          ? qsTranslate("Tarsel", "%1 is ready. Drag any file onto it in the file manager to try it.").arg(root.shownDrive.name)
                          : ""
                    color: Theme.textSecondary
                    font: Theme.systemFont(15.5)
                    wrapMode: Text.WordWrap
                }
                Item { width: 1; height: 24 }
                Card {
                    objectName: "readyDriveCard"
                    padding: 20
                    cornerRadius: 16
                    width: Math.min(480, parent.width)
                    anchors.horizontalCenter: parent.horizontalCenter
                    ColumnLayout {
                        width: parent.width
                        spacing: 16
                        RowLayout {
                            spacing: 12
                            Layout.fillWidth: true
                            SymbolTile {
                                symbol: root.shownDrive ? root.shownDrive.symbol : "externaldrive"
                                size: 40
                            }
                            ColumnLayout {
                                spacing: 3
                                Layout.fillWidth: true
                                Text {
                                    text: root.shownDrive ? root.shownDrive.name : ""
                                    textFormat: Text.PlainText
                                    color: Theme.text
                                    font: Theme.systemFont(17, Font.Bold)
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                }
                                Text {
                                    objectName: "accessLine"
                                    text: root.shownDrive
                                          ? SetupRules.accessLine(root.shownDrive.displayedAccess,
                                                                  root.shownDrive.format,
                                                                  root.shownDrive.freeSpace !== undefined
                                                                      ? root.shownDrive.capacity.free : "")
                                          : ""
                                    textFormat: Text.PlainText
                                    color: Theme.textSecondary
                                    font: Theme.systemFont(12.5)
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                }
                            }
                            Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                            SecondaryButtonStyle {
                                objectName: "showInFileManager"
                                compact: true
                                tint: Theme.text
                                text: qsTranslate("Tarsel", "Show in File Manager")
                                enabled: root.shownDrive !== null && root.shownDrive.mountPoint !== undefined
                                onClicked: root.showInFileManager(root.shownDrive.mountPoint)
                            }
                        }
                        UsageBar {
                            objectName: "usageBar"
                            Layout.fillWidth: true
                            height: 6
                            implicitHeight: 6
                            visible: root.shownDrive !== null && root.shownDrive.totalSize >= 1
                                     && root.shownDrive.freeSpace !== undefined
                            fraction: visible ? (root.shownDrive.totalSize - root.shownDrive.freeSpace)
                                                / root.shownDrive.totalSize : 0
                            writable: root.shownDrive !== null && root.shownDrive.displayedAccess === "readWrite"
                        }
                    }
                }
            }
        }
    }

    Item { width: 1; height: 26 }
    Reveal {
        order: 3
        width: parent.width
        Card {
            padding: 0
            cornerRadius: 14
            width: Math.min(440, parent.width)
            anchors.horizontalCenter: parent.horizontalCenter
            SettingRow {
                width: parent.width
                title: qsTranslate("Tarsel", "Open Tarsel at login")
                subtitle: qsTranslate("Tarsel", "Stays in the system tray, so drives are ready the moment they're plugged in.")
                OrangeSwitchStyle {
                    objectName: "openAtLogin"
                    text: qsTranslate("Tarsel", "Open Tarsel at login")
                    checked: root.openAtLogin
                    onToggled: root.openAtLogin = checked
                }
            }
        }
    }
}
