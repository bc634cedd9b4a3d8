import QtQuick
import QtMultimedia
import Tarsel.Design

// A video in the viewer: Qt Multimedia's player drawn into a VideoOutput, with floating play,
// pause and position controls. A video that can't play shows the failure box.
Item {
    id: root
    property url source
    readonly property alias player: player
    readonly property alias output: output
    readonly property bool failed: player.error !== MediaPlayer.NoError

    MediaPlayer {
        id: player
        source: root.source
        videoOutput: output
        audioOutput: AudioOutput {}
    }
    VideoOutput {
        id: output
        objectName: "videoOutput"
        anchors.fill: parent
        visible: !root.failed
    }
    Column {
        anchors.centerIn: parent
        visible: root.failed
        spacing: 8
        Symbol { name: "exclamationmark.triangle"; size: 30; color: Theme.accent; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            objectName: "playerFailure"
            text: qsTranslate("Tarsel", "This video can't be played here.")
            color: Theme.textSecondary; font: Theme.bodyFont; textFormat: Text.PlainText
        }
    }
    Rectangle {
        objectName: "playerControls"
        visible: !root.failed
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 48, 480)
        height: 40
        radius: 20
        color: Qt.rgba(0, 0, 0, 0.6)
        Row {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 16
            spacing: 12
            Symbol {
                objectName: "playPause"
                anchors.verticalCenter: parent.verticalCenter
                name: player.playbackState === MediaPlayer.PlayingState ? "pause.fill" : "play.fill"
                size: 16
                color: "white"
                TapHandler {
                    onTapped: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
                }
            }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                height: 4
                Rectangle { anchors.fill: parent; radius: 2; color: Qt.rgba(1, 1, 1, 0.25) }
                Rectangle {
                    height: parent.height; radius: 2; color: Theme.accent
                    width: player.duration > 0 ? parent.width * player.position / player.duration : 0
                }
                TapHandler {
                    onTapped: (point) => {
                        if (player.duration > 0)
                            player.position = player.duration * point.position.x / parent.width
                    }
                }
            }
        }
    }
    Component.onCompleted: player.play()
}
