import QtQuick
import QtTest
import QtMultimedia
import QtQuick.Window
import Tarsel.Phones
import Tarsel.Phones.Testing

// The viewer's player on a GStreamer-made clip: it plays, frames reach the output's sink, and its
// control pauses it. (Offscreen draws no video: frames and states are read, never pixels.)
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: playerComponent
        PlayerView { anchors.fill: parent }
    }

    TestCase {
        name: "player"
        when: windowShown

        function test_itPlaysAndPauses() {
            const view = createTemporaryObject(playerComponent, scene, { source: TestPhones.testClip() })
            let frames = 0
            view.output.videoSink.videoFrameChanged.connect(() => frames++)
            tryCompare(view.player, "playbackState", MediaPlayer.PlayingState, 10000)
            tryVerify(() => view.player.position > 0, 10000)
            tryVerify(() => frames > 0, 10000)
            verify(view.player.hasVideo)
            verify(!view.failed)
            mouseClick(findChild(view, "playPause"))
            tryCompare(view.player, "playbackState", MediaPlayer.PausedState, 5000)
            // The full-screen control fills the screen with the window, and brings it back.
            const window = view.Window.window
            mouseClick(findChild(view, "fullScreen"))
            tryCompare(window, "visibility", Window.FullScreen, 5000)
            mouseClick(findChild(view, "fullScreen"))
            tryCompare(window, "visibility", Window.Windowed, 5000)
        }

        function test_aFileThatIsNoVideoShowsTheFailure() {
            const view = createTemporaryObject(playerComponent, scene,
                                               { source: "file:///nonexistent/clip.mov" })
            tryVerify(() => view.failed, 10000)
            verify(!view.output.visible)
            verify(!findChild(view, "playerControls").visible)
        }
    }
}
