import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A button drawn as a header pill. Clicks and hovering count only inside its outlined shape.
T.Button {
    id: control

    default property alias labelItems: body.labelItems

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    containmentMask: pillShape
    contentItem: HeaderPillBody {
        id: body
        configuration: control
        containmentMask: pillShape
    }

    QtObject {
        id: pillShape
        function contains(point: point): bool {
            return ContinuousCorners.contains(control.width, control.height, body.radius, point.x, point.y)
        }
    }
}
