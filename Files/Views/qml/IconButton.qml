import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tarsel.Design

// The square symbol button of the browser views: a 30 × 28 frame, the selected fill when on, the
// hover fill while the pointer is over an enabled one; 35 % opacity when disabled. `help` is the
// tooltip and the accessibility label.
T.AbstractButton {
    id: control

    property string symbol
    property string help
    property bool isOn: false
    property var run: null
    readonly property bool isHovering: hovered

    implicitWidth: 30
    implicitHeight: 28
    hoverEnabled: true
    opacity: enabled ? 1 : 0.35
    Accessible.role: Accessible.Button
    Accessible.name: help
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600
    onClicked: if (run) run()

    background: ContinuousRectangle {
        objectName: "fill"
        radius: 7
        color: control.isOn ? Theme.track
             : (control.hovered && control.enabled ? Theme.raised : "transparent")
    }
    contentItem: Symbol {
        name: control.symbol
        size: 13
        color: control.isOn ? Theme.text : "#C7C7CC"
    }
}
