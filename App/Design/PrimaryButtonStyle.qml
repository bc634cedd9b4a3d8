import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A button drawn as the orange call to action. Its children, if any, replace the text as label.
T.Button {
    id: control

    property bool compact: false
    property real minWidth: 0
    default property alias labelItems: body.labelItems

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    contentItem: PrimaryButtonBody {
        id: body
        configuration: control
        compact: control.compact
        minWidth: control.minWidth
    }
}
