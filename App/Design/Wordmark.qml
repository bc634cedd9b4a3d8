import QtQuick
import Tarsel.Design

// The product name as a logotype: "Tars" in Space Grotesk Bold, then "el" on an orange badge.
// Every measure is a multiple of `size`.
Row {
    id: root

    property real size: 24
    property color color: Theme.text

    readonly property real outlineWidth: Math.max(0.03 * size, 0.5)
    readonly property font leadFont: Theme.tracked(Theme.namedFont("SpaceGrotesk-Bold", size),
                                                   -0.03 * size)
    readonly property font badgeFont: Theme.tracked(
        Theme.namedFont("SpaceGrotesk-Bold", 0.82 * size), -0.012 * size)

    spacing: 0.1 * size

    Accessible.role: Accessible.StaticText
    Accessible.name: "Tarsel"

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "Tars"
        textFormat: Text.PlainText
        font: root.leadFont
        color: root.color
        Accessible.ignored: true
    }

    Item {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        width: letters.implicitWidth + 2 * 0.16 * root.size
        height: 0.97 * root.size
        Accessible.ignored: true

        ContinuousRectangle {
            anchors.fill: parent
            radius: 0.225 * root.size
            gradient: Theme.accentGradient
            strokeColor: Qt.rgba(1, 1, 1, 0.22)
            strokeWidth: root.outlineWidth
        }
        Text {
            id: letters
            anchors.centerIn: parent
            text: "el"
            textFormat: Text.PlainText
            font: root.badgeFont
            color: Theme.ink
            Accessible.ignored: true
        }
    }
}
