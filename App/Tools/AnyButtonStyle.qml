import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A button whose face is the primary or the secondary one, chosen by state.
T.Button {
    id: control

    property bool primary: true
    property bool compact: true
    property real minWidth: 0
    property color tint: Theme.text
    readonly property Item face: primary ? primaryBody : secondaryBody

    hoverEnabled: true
    padding: 0
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    background: null
    contentItem: Item {
        PrimaryButtonBody {
            id: primaryBody
            anchors.fill: parent
            visible: control.primary
            configuration: control
            compact: control.compact
            minWidth: control.minWidth
        }
        SecondaryButtonBody {
            id: secondaryBody
            anchors.fill: parent
            visible: !control.primary
            configuration: control
            compact: control.compact
            tint: control.tint
        }
    }
}
