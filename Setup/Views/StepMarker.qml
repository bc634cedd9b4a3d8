import QtQuick
import Tarsel.Design

// A step's marker: the accent tile of the current step, a green check for a done one, a muted
// tile for one still to come.
Item {
    id: root

    property string stepState: "upcoming" // "done", "current" or "upcoming"
    property string symbol

    implicitWidth: 28
    implicitHeight: 28
    Accessible.ignored: true

    ContinuousRectangle {
        anchors.fill: parent
        radius: 8
        color: root.stepState === "current" ? Theme.accent
                                        : root.stepState === "done" ? Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.16)
                                                                : Theme.raised
        strokeColor: root.stepState === "upcoming" ? Theme.hairline : "transparent"
        strokeWidth: 1
    }
    Symbol {
        anchors.centerIn: parent
        visible: root.stepState !== "done"
        name: root.symbol
        size: 13
        color: root.stepState === "current" ? "white" : Theme.textSecondary
    }
    Loader {
        anchors.centerIn: parent
        active: root.stepState === "done"
        sourceComponent: DoneMark {}
    }
}
