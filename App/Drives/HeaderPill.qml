import QtQuick
import QtQuick.Controls
import Tarsel.Design

// The small pill of the title band: runs `action` when clicked; its label is one line.
HeaderPillStyle {
    id: pill

    property var action: null
    property string help

    Accessible.role: Accessible.Button
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600
    onClicked: if (action) action()
}
