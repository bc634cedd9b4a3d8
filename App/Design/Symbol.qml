import QtQuick
import Tarsel.Design

// A symbol by name ("gearshape", "lock.fill", ...) at `size` points in `color`; an unknown name
// draws a question mark.
Text {
    property string name
    property real size: 16

    text: Symbols.glyph(name)
    font: Symbols.font(size)
    color: Theme.text
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
