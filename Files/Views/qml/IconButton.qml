import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tarsel.Design

// The square symbol button of the browser views and the transfer rows. The caller decides
// `enabled` and `isOn`; `help` is the tooltip and the accessibility label.
T.AbstractButton {
    id: control

    property string symbol
    property string help
    property bool isOn: false
    readonly property bool isHovering: hovered

    implicitWidth: 30
    implicitHeight: 28
    hoverEnabled: true
    padding: 0
    opacity: enabled ? 1 : 0.35
    focusPolicy: Qt.NoFocus

    Accessible.role: Accessible.Button
    Accessible.name: help
    ToolTip.visible: hovered && help.length > 0
    ToolTip.text: help
    ToolTip.delay: 600

    background: ContinuousRectangle {
        objectName: "iconButtonFill"
        radius: 7
        color: control.isOn ? Theme.track
                            : control.hovered && control.enabled ? Theme.raised : "transparent"
    }
    contentItem: Symbol {
        name: control.symbol
        size: 13
        color: control.isOn ? Theme.text : "#C7C7CC"
    }
}
