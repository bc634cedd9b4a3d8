import QtQuick
import Tarsel.Design

// "Write on connect" with its state: flips the drive list's automatic write access. Both words
// are laid out, so the pill is as wide for "On" as for "Off".
HeaderPill {
    id: pill

    property QtObject drives
    readonly property bool isOn: drives ? drives.autoEnableWriteAccess : false

    objectName: "writeOnConnectPill"
    help: qsTranslate("Tarsel", "Give NTFS drives read and write access as soon as they're connected.")
    Accessible.name: qsTranslate("Tarsel", "Write on connect")
    Accessible.description: stateText.text
    run: () => { if (pill.drives) pill.drives.autoEnableWriteAccess = !pill.drives.autoEnableWriteAccess }

    Row {
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Tarsel", "Write on connect")
            textFormat: Text.PlainText
            font: Theme.systemFont(13.5, Font.DemiBold)
            color: Theme.text
            Accessible.ignored: true
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: Math.max(onText.implicitWidth, offText.implicitWidth)
            implicitHeight: Math.max(onText.implicitHeight, offText.implicitHeight)
            width: implicitWidth
            height: implicitHeight
            Accessible.ignored: true
            Text { id: onText; text: qsTranslate("Tarsel", "On"); font: stateText.font; textFormat: Text.PlainText; opacity: 0 }
            Text { id: offText; text: qsTranslate("Tarsel", "Off"); font: stateText.font; textFormat: Text.PlainText; opacity: 0 }
            Text {
                id: stateText
                objectName: "writeOnConnectState"
                text: pill.isOn ? onText.text : offText.text
                textFormat: Text.PlainText
                font: Theme.systemFont(13.5, Font.DemiBold)
                color: pill.isOn ? Theme.accentHover : Theme.textSecondary
            }
        }
    }
}
