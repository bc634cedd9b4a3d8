import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A button drawn as an underlined text link.
T.Button {
    id: control

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    contentItem: LinkButtonBody {
        configuration: control
    }
}
