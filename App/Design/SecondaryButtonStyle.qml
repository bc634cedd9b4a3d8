import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A button drawn as the outlined secondary button. Its children, if any, replace the text as label.
T.Button {
    id: control

    property bool compact: false
    property color tint: Theme.text
    default property alias labelItems: body.labelItems

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    contentItem: SecondaryButtonBody {
        id: body
        configuration: control
        compact: control.compact
        tint: control.tint
    }
}
