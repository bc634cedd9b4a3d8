import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// A button drawn as a sidebar row, as wide as the sidebar; `height` fixes its height, else it is
// as high as its label. Its children, if any, are the label.
T.Button {
    id: control

    property bool isSelected: false
    default property alias labelItems: body.labelItems

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    contentItem: SidebarRowBody {
        id: body
        configuration: control
        isSelected: control.isSelected
    }
}
