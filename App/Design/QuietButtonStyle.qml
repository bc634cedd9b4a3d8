import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A button drawn as a quiet, borderless text button.
T.Button {
    id: control

    default property alias labelItems: body.labelItems

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    contentItem: QuietButtonBody {
        id: body
        configuration: control
    }
}
