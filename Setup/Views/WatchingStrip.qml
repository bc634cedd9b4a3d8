import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The one-line status under the mock card: a spinner or an amber dot and what the check says.
Rectangle {
    id: root

    property string status: "unknown"
    property string message
    property bool needsRestart: false
    readonly property var strip: SetupRules.watchingStrip(status, message, needsRestart)

    implicitHeight: 38
    color: "#222224"
    Accessible.role: Accessible.StaticText
    Accessible.name: strip.text

    SweepLine { anchors.top: parent.top; width: parent.width }
    Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.06) }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        spacing: 10
        Spinner { visible: root.strip.mark === "spinner"; size: 12 }
        StatusDot { visible: root.strip.mark === "dot"; color: Theme.amber; size: 8 }
        Text {
            objectName: "stripText"
            text: root.strip.text
            textFormat: Text.PlainText
            color: root.strip.amber ? Theme.amber : Theme.textSecondary
            font: Theme.systemFont(12.5)
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
    }
}
