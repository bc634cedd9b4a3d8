import QtQuick
import Tarsel.Design

// The large title of a page; wraps onto as many lines as it needs.
Item {
    id: root

    property string text
    property font font: Theme.heroFont
    property real tracking: -0.6
    property color color: Theme.text
    property int horizontalAlignment: Text.AlignLeft

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Accessible.role: Accessible.Heading
    Accessible.name: root.text

    Text {
        id: label
        width: parent.width
        text: root.text
        textFormat: Text.PlainText
        font: Theme.tracked(root.font, root.tracking)
        color: root.color
        wrapMode: Text.WordWrap
        horizontalAlignment: root.horizontalAlignment
        Accessible.ignored: true
    }
}
