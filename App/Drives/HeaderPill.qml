import QtQuick
import QtQuick.Controls
import Tarsel.Design

// The small pill of the title band: runs `run` when clicked; its label is one line.
HeaderPillStyle {
    id: pill

    property var run: null
    property string help

    Accessible.role: Accessible.Button
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 600
    onClicked: if (run) run()
}
