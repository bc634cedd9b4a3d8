import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Tools

// Measures how fast the drive writes and reads: what the test will do, its progress and live
// speed, then the result. Closing the sheet stops a running test.
ToolSheet {
    id: root

    property var drive            // the Drive the tool was opened for (a copy)
    property var drives           // the DriveListViewModel
    readonly property alias test: test
    readonly property bool running: test.phase === "writing" || test.phase === "reading"
    readonly property bool writes: test.mayWrite(drive)
    signal closeRequested()

    symbol: "gauge.with.dots.needle.67percent"
    title: qsTranslate("Tarsel", "Speed test")

    DiskSpeedTest { id: test }
    Component.onDestruction: test.stop()

    ColumnLayout {
        width: parent.width
        spacing: 10

        Text {
            objectName: "idleText"
            visible: test.phase === "idle"
            Layout.fillWidth: true
            text: root.writes
                  ? qsTranslate("Tarsel", "Tarsel writes a test file of up to 1 GB to the drive, reads it back and deletes it. Nothing else on the drive is touched. It takes up to half a minute.")
                  : qsTranslate("Tarsel", "This drive is read-only, so Tarsel measures how fast it reads, using files already on it. Nothing is changed.")
            font: Theme.bodyFont
            color: Theme.textSecondary
            lineHeight: 1.2
            wrapMode: Text.WordWrap
        }

        ColumnLayout {
            objectName: "progressBlock"
            visible: root.running
            Layout.fillWidth: true
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "passLabel"
                    text: test.phase === "writing" ? qsTranslate("Tarsel", "Writing", "Speed test in progress")
                                                   : qsTranslate("Tarsel", "Reading", "Speed test in progress")
                    font: Theme.subheadlineFont
                    color: Theme.text
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "liveSpeed"
                    // Counts up to each new figure.
                    property real shown: test.liveSpeed
                    Behavior on shown { NumberAnimation { duration: 90 } }
                    text: test.liveSpeed > 0 ? ToolRules.speedText(shown) : "…"
                    font: Theme.namedFont("JetBrainsMono-SemiBold", 14)
                    color: Theme.text
                }
            }
            UsageBar {
                objectName: "progressBar"
                Layout.fillWidth: true
                implicitHeight: 8
                fraction: Math.max(0, Math.min(1, test.progress))
                writable: true
            }
            Text {
                text: qsTranslate("Tarsel", "Keep the drive connected until the test finishes.")
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }

        SpeedTestResultView {
            objectName: "resultView"
            visible: test.phase === "finished"
            Layout.fillWidth: true
            result: test.result
            drives: root.drives
        }

        RowLayout {
            objectName: "failure"
            visible: test.phase === "failed"
            Layout.fillWidth: true
            spacing: 8
            Symbol { name: "exclamationmark.triangle.fill"; size: 14; color: Theme.amber; Layout.alignment: Qt.AlignTop }
            Text {
                objectName: "failureText"
                Layout.fillWidth: true
                text: test.message
                font: Theme.bodyFont
                color: Theme.text
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
        }
    }

    buttons: [
        Item { Layout.fillWidth: true },
        SecondaryButtonStyle {
            objectName: "stopButton"
            visible: root.running
            compact: true
            tint: Theme.text
            text: qsTranslate("Tarsel", "Stop")
            onClicked: test.stop()
        },
        AnyButtonStyle {
            objectName: "startButton"
            visible: !root.running
            primary: test.phase !== "finished"
            text: test.phase === "finished" ? qsTranslate("Tarsel", "Test again") : qsTranslate("Tarsel", "Start")
            onClicked: test.start(root.drive)
        },
        AnyButtonStyle {
            objectName: "doneButton"
            visible: !root.running
            primary: test.phase === "finished"
            text: qsTranslate("Tarsel", "Done")
            onClicked: root.closeRequested()
        }
    ]

    // Escape stops a running test, or closes the sheet; Return closes it while no test runs.
    Shortcut { sequence: "Escape"; onActivated: root.running ? test.stop() : root.closeRequested() }
    Shortcut { sequences: ["Return", "Enter"]; enabled: !root.running; onActivated: root.closeRequested() }
}
