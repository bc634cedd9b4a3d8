import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A toggle drawn as the orange switch (it reads as a button). `checked` is the toggle's value; its text is not drawn
// (pages set their own text beside it) but names the switch for accessibility.
T.AbstractButton {
    id: control

    // Not checkable: a checkable button reads as a check box; a click flips `checked` here instead.
    checkable: false
    hoverEnabled: true
    onClicked: flip()

    function flip() {
        checked = !checked
        toggled()
    }
    padding: 0
    spacing: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    containmentMask: capsule
    contentItem: OrangeSwitch {
        configuration: control
        containmentMask: capsule
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) flip()
    Accessible.description: checked ? qsTranslate("Tarsel", "On") : qsTranslate("Tarsel", "Off")

    QtObject {
        id: capsule
        function contains(point: point): bool {
            return ContinuousCorners.contains(control.width, control.height, control.height / 2,
                                              point.x, point.y)
        }
    }
}
