import QtQuick
import QtQuick.Controls.Basic
import Tarsel.Design
import Tarsel.Drives

// How far the helper's restart after an update has come, redrawn every second: a bar that follows
// the time since the restart began and the stage that time stands for.
Column {
    id: root

    // When the helper's current restart began; invalid while none runs.
    property date restartStartedAt: new Date(NaN)
    property date now: new Date()
    readonly property real fraction: DriveRules.updateProgressFraction(restartStartedAt, now)
    readonly property string stage: DriveRules.updateProgressStage(fraction)

    spacing: 5
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTranslate("Tarsel", "Finishing the update")

    Timer {
        interval: 1000
        repeat: true
        running: root.visible
        triggeredOnStart: true
        onTriggered: root.now = new Date()
    }

    ProgressBar {
        id: bar
        width: Math.min(320, root.width)
        value: root.fraction
        Behavior on value { NumberAnimation { duration: 1000; easing.type: Easing.Linear } }
        background: Rectangle { implicitHeight: 4; radius: 2; color: Theme.track }
        contentItem: Item {
            Rectangle {
                width: bar.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: Theme.accent
            }
        }
    }
    Text {
        objectName: "stage"
        text: root.stage
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.captionFont
        Behavior on text { enabled: !Motion.reduceMotion; PropertyAnimation { duration: 0 } }
    }
}
