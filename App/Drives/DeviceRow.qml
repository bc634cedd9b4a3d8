import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// A phone or camera in the sidebar: its symbol, name and status line, and a spinner while it
// connects, waits for the user's trust or imports.
SidebarRowStyle {
    id: root

    property QtObject device // a PhoneDevice
    property SelectionNamespace namespace: null
    property var select: null

    height: 54
    Accessible.name: device.name + ", " + device.sidebarStatus
    Accessible.selected: isSelected
    onClicked: if (root.select) root.select()

    SelectionHighlight {
        anchors.fill: parent
        isSelected: root.isSelected
        namespace: root.namespace
    }
    RowLayout {
        x: 10
        y: 10
        width: root.width - 20
        height: 34
        spacing: 12
        Item {
            implicitWidth: 34
            implicitHeight: 34
            Accessible.ignored: true
            ContinuousRectangle { anchors.fill: parent; radius: 9; color: Theme.tile }
            Symbol { anchors.centerIn: parent; name: root.device.deviceSymbol; size: 15; color: Theme.accent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                objectName: "name"
                Layout.fillWidth: true
                text: root.device.name
                textFormat: Text.PlainText
                color: Theme.text
                font: Theme.systemFont(13.5, Font.DemiBold)
                elide: Text.ElideRight
            }
            Text {
                objectName: "status"
                Layout.fillWidth: true
                text: root.device.sidebarStatus
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.footnoteFont
                elide: Text.ElideRight
            }
        }
        Spinner {
            objectName: "spinner"
            size: 13
            visible: root.device.isWorking
        }
    }
}
