import QtQuick
import Tarsel.Design

// How full a drive is: an orange (writable) or grey (read-only) capsule over a track, never
// narrower than the bar is high. A share that is not a finite number draws empty.
Item {
    id: root

    property real fraction: 0
    property bool writable: true

    readonly property bool finite: isFinite(fraction)
    readonly property real clampedFraction: finite ? Math.min(Math.max(fraction, 0), 1) : 0
    readonly property real fillWidth: Math.max(width * clampedFraction, height)
    // The spoken share is not clamped; halves go away from zero.
    readonly property int percent: finite ? Math.sign(fraction) * Math.round(Math.abs(fraction) * 100) : 0

    implicitWidth: 200
    implicitHeight: 6

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTranslate("Tarsel", "Storage used")
    Accessible.description: qsTranslate("Tarsel", "%1 percent").arg(percent)

    ContinuousRectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.track
        Accessible.ignored: true
    }
    ContinuousRectangle {
        id: fill
        width: root.fillWidth
        height: root.height
        radius: height / 2
        color: root.writable ? "transparent" : "#8E8E93"
        gradient: root.writable ? Theme.accentGradientHorizontal : null
        Accessible.ignored: true
    }
}
