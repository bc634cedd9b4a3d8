import QtQuick
import QtMultimedia
import QtQuick.Window
import Tarsel.Design

// A video in the viewer: Qt Multimedia's player drawn into a VideoOutput, with floating play,
// pause, position and full-screen controls. A video that can't play draws nothing and says so in
// `failed`: the viewer then shows its failure box.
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
                width: parent.width - 68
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
            Symbol {
                objectName: "fullScreen"
                readonly property bool isFullScreen: root.Window.window
                                                     && root.Window.window.visibility === Window.FullScreen
                anchors.verticalCenter: parent.verticalCenter
                name: isFullScreen ? "arrow.down.right.and.arrow.up.left" : "arrow.up.left.and.arrow.down.right"
                size: 16
                color: "white"
                Accessible.ignored: false
                Accessible.role: Accessible.Button
                Accessible.name: qsTranslate("Tarsel", "Full Screen")
                TapHandler {
                    onTapped: {
                        const window = root.Window.window
                        if (window)
                            window.visibility = parent.isFullScreen ? Window.Windowed : Window.FullScreen
                    }
                }
            }
        }
    }
    Component.onCompleted: player.play()
    // Stepping away or closing the viewer ends the video.
    Component.onDestruction: player.stop()
}
