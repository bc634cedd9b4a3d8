import QtQuick
import Tarsel.Design

// A text showing a whole number that counts up to each larger `count` instead of jumping to it;
// a smaller one (a new run) is taken at once, as is every count with reduce motion on. The text
// puts `shownCount` where it wants the number.
Text {
    id: root
    textFormat: Text.PlainText

    property real count: 0
    property real counted: 0
    readonly property int shownCount: Math.round(counted)

    Component.onCompleted: counted = count

    onCountChanged: {
        if (count > counted && !Motion.reduceMotion) {
            rolling.from = counted
            rolling.to = count
            rolling.restart()
        } else {
            rolling.stop()
            counted = count
        }
    }

    NumberAnimation {
        id: rolling
        target: root
        property: "counted"
        duration: 250
        easing.type: Easing.OutCubic
    }
}
