import QtQuick
import QtQuick.Controls.Basic
import Tarsel.Design

// A run's output lines in a monospaced, selectable list 130 high on the sunken surface; each new
// line scrolls the list to its end.
Item {
    id: root

    property var lines: []   // maps of id and text, oldest first
    readonly property int count: lines.length
    readonly property alias contentY: flick.contentY
    readonly property real maxContentY: Math.max(0, flick.contentHeight - flick.height)

    implicitHeight: 130
    width: parent ? parent.width : 432

    // A new line scrolls to the end once the list has laid it out.
    property bool following: false
    onCountChanged: if (count > 0) { following = true; Qt.callLater(scrollToEnd) }
    function scrollToEnd() { flick.contentY = root.maxContentY }
    onMaxContentYChanged: if (following) scrollToEnd()

    ContinuousRectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.sunken
    }
    Flickable {
        id: flick
        objectName: "outputFlick"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.height + 24
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        Column {
            id: column
            x: 12
            y: 12
            width: flick.width - 24
            spacing: 3
            Repeater {
                model: root.lines
                TextEdit {
                    required property var modelData
                    width: column.width
                    text: modelData.text
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    font: Theme.namedFont("JetBrainsMono-Regular", 11)
                    color: Theme.textSecondary
                }
            }
        }
    }
}
