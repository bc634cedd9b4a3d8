import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A toggle drawn as the orange switch. `checked` is the toggle's value; its text is not drawn
// (pages set their own text beside it) but names the switch for accessibility.
T.Switch {
    id: control

    hoverEnabled: true
    padding: 0
    spacing: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    indicator: null
    background: null
    containmentMask: capsule
    contentItem: OrangeSwitch {
        configuration: control
        containmentMask: capsule
    }

    Accessible.role: Accessible.Button
    Accessible.description: checked ? qsTranslate("Tarsel", "On") : qsTranslate("Tarsel", "Off")

    QtObject {
        id: capsule
        function contains(point: point): bool {
            return ContinuousCorners.contains(control.width, control.height, control.height / 2,
                                              point.x, point.y)
        }
    }
}
