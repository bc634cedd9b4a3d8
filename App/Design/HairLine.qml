import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// A 1-point separator, horizontal or vertical, as long as its container allows.
Rectangle {
    property bool vertical: false

    color: Theme.hairline
    implicitWidth: vertical ? 1 : 0
    implicitHeight: vertical ? 0 : 1
    width: vertical ? 1 : (parent ? parent.width : 0)
    height: vertical ? (parent ? parent.height : 0) : 1
    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
    Layout.preferredWidth: vertical ? 1 : -1
    Layout.preferredHeight: vertical ? -1 : 1
    Accessible.ignored: true
}
