import QtQuick
import Tarsel.Design

// Animates its content's state changes with `animation`, or with a short ease-out while reduce
// motion is on. The content's Behaviors take their timing from `current`:
//     MotionModifier { id: motion; animation: Theme.spring; value: page
//         Item { x: ...; Behavior on x { ThemeAnimation { token: motion.current } } } }
// `value` is the state whose changes the content follows.
Item {
    id: root

    property var animation: Theme.spring
    property var value
    readonly property var current: Motion.reduceMotion ? Theme.quickEase : animation
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: root.width
        height: root.height
    }
}
