import QtQuick
import QtQuick.Controls.Basic
import Tarsel.Design

// A menu in the design system's style: a dark rounded panel with a hairline edge; its rows are
// DesignMenuItem and DesignMenuSeparator.
Menu {
    id: control

    padding: 5
    implicitWidth: Math.max(220, contentItem.implicitWidth + leftPadding + rightPadding)
    font: Theme.systemFont(13)
    delegate: DesignMenuItem {}

    background: Rectangle {
        implicitWidth: 220
        radius: 10
        color: Theme.panel
        border.width: 1
        border.color: Theme.hairlineStrong
    }
}
