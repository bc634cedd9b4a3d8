import QtQuick
import Tarsel.Design

// What a phone that has not trusted this computer shows: a drawing of its "Trust This Computer?"
// alert, what to do, and a waiting line. No controls; it goes when the phone's state moves on.
Item {
    id: root
    property string name

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 96, 520)
        spacing: 0

        Item {
            objectName: "phoneDrawing"
            width: 150
            height: 270
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.ignored: true
            ContinuousRectangle {
                anchors.fill: parent
                radius: 30
                color: "#232325"
                strokeWidth: 2
                strokeColor: "#6E6E73"
            }
            Rectangle {
                width: 46; height: 13; radius: 6.5
                color: "#111112"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -116
            }
            ContinuousRectangle {
                anchors.centerIn: parent
                width: 118
                height: card.implicitHeight + 12
                radius: 13
                color: "#3A3A3C"
                Column {
                    id: card
                    y: 12
                    width: parent.width
                    spacing: 5
                    Text {
                        width: parent.width; horizontalAlignment: Text.AlignHCenter
                        text: qsTranslate("Tarsel", "Trust This Computer?")
                        color: Theme.text; font: Theme.systemFont(10.5, Font.Bold)
                        textFormat: Text.PlainText; wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width - 12; x: 6; topPadding: 6
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTranslate("Tarsel", "Your settings and data will be accessible from this computer.")
                        color: "#C7C7CC"; font: Theme.systemFont(8.5, Font.Normal)
                        textFormat: Text.PlainText; wrapMode: Text.Wrap
                    }
                    Row {
                        width: parent.width; height: 26
                        Text {
                            width: parent.width / 2; height: 26
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                            text: qsTranslate("Tarsel", "Trust"); color: "#FF8A4C"
                            font: Theme.systemFont(10, Font.Bold); textFormat: Text.PlainText
                        }
                        Rectangle { width: 1; height: 26; color: Qt.rgba(1, 1, 1, 0.08) }
                        Text {
                            width: parent.width / 2 - 1; height: 26
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                            text: qsTranslate("Tarsel", "Don't Trust"); color: "#C7C7CC"
                            font: Theme.systemFont(10, Font.Normal); textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
        Text {
            objectName: "heading"
            width: parent.width; topPadding: 32
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
            text: qsTranslate("Tarsel", "Unlock your %1").arg(root.name)
            color: Theme.text; font: Theme.systemFont(30, Font.Bold)
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
        }
        Text {
            width: Math.min(parent.width, 430); topPadding: 10
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
            text: qsTranslate("Tarsel", "Then tap Trust and enter your passcode. Your photos and videos show up here right away.")
            color: Theme.textSecondary; font: Theme.systemFont(15, Font.Normal)
            textFormat: Text.PlainText
        }
        Item { width: 1; height: 24 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            PulsingDot { color: Theme.accent; size: 7; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "waiting"
                width: Math.min(implicitWidth, root.width - 120)
                wrapMode: Text.Wrap
                text: qsTranslate("Tarsel", "Waiting for %1…").arg(root.name)
                color: Theme.textSecondary; font: Theme.captionFont
                textFormat: Text.PlainText
            }
        }
        Text {
            width: parent.width; topPadding: 8
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
            text: qsTranslate("Tarsel", "Only needed the first time you connect it to this computer.")
            color: Theme.textSecondary; font: Theme.captionFont
            textFormat: Text.PlainText
        }
    }
}
