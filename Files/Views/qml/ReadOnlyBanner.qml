import QtQuick
import Tarsel.Design
import Tarsel.Files.Views

// The card over a read-only NTFS drive's files: why it can't be written and the one action that
// helps (turn on read and write, open setup, restart); nothing while it reads and writes.
Item {
    id: root
    objectName: "readOnlyBanner"

    property var drive: null       // the drive list's map
    property string lockReason: "" // "", "setupIncomplete", "finishingUpdate", "restartNeeded"
    property var act: null         // called with the lock reason ("" turns on read and write)

    readonly property bool switching: !!drive && drive.isSwitching === true
    readonly property bool shows: !!drive && (drive.displayedAccess !== "readWrite" || switching)

    // The card comes and goes sliding from the top edge as it fades.
    property real reveal: shows ? 1 : 0
    Behavior on reveal { ThemeAnimation { token: Motion.reduceMotion ? Theme.quickEase : Theme.spring } }

    implicitHeight: (card.height + 24) * reveal
    visible: reveal > 0
    clip: true

    readonly property var texts: {
        switch (lockReason) {
        case "setupIncomplete":
            return { line: qsTranslate("Tarsel", "You can open and copy files from it. Finish setup to add, rename or delete files."),
                     button: qsTranslate("Tarsel", "Open Setup") }
        case "finishingUpdate":
            return { line: qsTranslate("Tarsel", "You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes."),
                     button: qsTranslate("Tarsel", "Finishing update…") }
        case "restartNeeded":
            return { line: qsTranslate("Tarsel", "You can open and copy files from it. Restart your computer to finish Tarsel's update, then writing turns back on."),
                     button: qsTranslate("Tarsel", "Restart Now") }
        }
        return { line: qsTranslate("Tarsel", "You can open and copy files from it. To add, rename or delete files, turn on Read & Write."),
                 button: qsTranslate("Tarsel", "Turn on Read & Write") }
    }

    ContinuousRectangle {
        id: card
        x: 12
        y: 12 - (1 - root.reveal) * (height + 12)
        opacity: root.reveal
        width: root.width - 24
        height: content.implicitHeight + 24
        radius: 12
        color: Theme.card
        strokeWidth: 1
        strokeColor: Theme.hairline

        Row {
            id: content
            x: 14
            y: 12
            width: parent.width - 28
            spacing: 12
            ContinuousRectangle {
                width: 36
                height: 36
                radius: 10
                color: Theme.tile
                anchors.verticalCenter: parent.verticalCenter
                Symbol { anchors.centerIn: parent; name: "lock.fill"; size: 14; color: "#C7C7CC" }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: content.width - 36 - button.width - 36
                spacing: 3
                Text {
                    objectName: "bannerTitle"
                    width: parent.width
                    text: qsTranslate("Tarsel", "%1 is read-only").arg(root.drive ? root.drive.name : "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.systemFont(14, Font.DemiBold)
                    color: Theme.text
                }
                Text {
                    objectName: "bannerMessage"
                    width: parent.width
                    text: root.texts.line
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.systemFont(12.5)
                    color: Theme.textSecondary
                }
            }
            PrimaryButtonStyle {
                id: button
                objectName: "bannerButton"
                anchors.verticalCenter: parent.verticalCenter
                compact: true
                enabled: !root.switching
                text: root.switching ? qsTranslate("Tarsel", "Turning on…") : root.texts.button
                Accessible.name: text
                onClicked: if (root.act && root.lockReason !== "finishingUpdate") root.act(root.lockReason)
                // While a switch is pending a spinner stands before the title.
                Row {
                    spacing: 8
                    Spinner {
                        objectName: "bannerSpinner"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.switching
                        size: 12
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: button.text
                        textFormat: Text.PlainText
                        font: Theme.systemFont(13, Font.Bold)
                        color: "#1C1C1E"
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
