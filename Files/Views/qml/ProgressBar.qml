import QtQuick
import Tarsel.Design

// A transfer's progress: a capsule over a track, never narrower than 6 points, in the accent
// gradient when its colour is the accent, else in its colour.
Item {
    id: root

    property real fraction: 0
    property color color: Theme.accent

    readonly property real clampedFraction: isFinite(fraction) ? Math.min(Math.max(fraction, 0), 1) : 0
    readonly property real fillWidth: Math.max(width * clampedFraction, 6)
    readonly property int percent: isFinite(fraction) ? Math.round(fraction * 100) : 0
    readonly property bool usesGradient: Qt.colorEqual(color, Theme.accent)

    implicitWidth: 200
    implicitHeight: 6
    height: 6

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTranslate("Tarsel", "%1 percent").arg(percent)

    ContinuousRectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.track
        Accessible.ignored: true
    }
    ContinuousRectangle {
        id: fill
        objectName: "progressFill"
        width: root.fillWidth
        height: root.height
        radius: height / 2
        color: root.usesGradient ? "transparent" : root.color
        gradient: root.usesGradient ? Theme.accentGradientHorizontal : null
        Accessible.ignored: true
        Behavior on width { NumberAnimation { duration: 150; easing.type: Easing.Linear } }
    }
}
