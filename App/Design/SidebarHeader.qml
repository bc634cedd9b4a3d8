import QtQuick
import Tarsel.Design

// The top of a sidebar: the app's icon and word mark beside the window buttons, over a hairline;
// twice the title bar's centre high.
Item {
    id: root

    property real titlebarCenter: 26
    property real trafficLightsTrailing: 78

    implicitHeight: 2 * titlebarCenter
    height: implicitHeight

    Row {
        x: root.trafficLightsTrailing + 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        AppIconImage { size: 24 }
        Wordmark { size: 16; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
    }
    HairLine { anchors.bottom: parent.bottom }
}
