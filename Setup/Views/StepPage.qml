import QtQuick
import QtQuick.Controls

// The frame of a setup page: a column at most `maxWidth` wide with 32 points around it, centred
// across the page, its content centred or leading-aligned in it; short content sits in the
// vertical middle, taller content scrolls.
ScrollView {
    id: root

    property real maxWidth: 560
    property bool centered: false
    default property alias content: column.data

    contentWidth: availableWidth
    contentHeight: Math.max(availableHeight, column.implicitHeight + 64)
    clip: true

    Item {
        width: root.availableWidth
        height: Math.max(root.availableHeight, column.implicitHeight + 64)
        Column {
            id: column
            objectName: "stepColumn"
            width: Math.min(root.maxWidth, parent.width - 64)
            x: (parent.width - width) / 2
            y: Math.max(32, (parent.height - implicitHeight) / 2)
        }
    }
}
