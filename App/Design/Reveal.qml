import QtQuick
import Tarsel.Design

// A part of a page that fades in and rises 10 points into place when it is first shown, `order` ×
// 0.05 seconds after the page's first part. With reduce motion on it only fades, at once.
Item {
    id: root

    property int order: 0
    property bool shown: false
    default property alias content: holder.data
    readonly property int delay: Motion.reduceMotion ? 0 : order * 50
    readonly property real offset: holder.y
    readonly property real contentOpacity: holder.opacity

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function reveal() {
        if (shown || !visible)
            return
        const still = Motion.reduceMotion
        holder.y = still ? 0 : 10
        rise.token = still ? Theme.quickEase : Theme.easeOut(0.4)
        fade.token = rise.token
        shown = true
        entrance.start()
    }

    Component.onCompleted: reveal()
    onVisibleChanged: reveal()

    Item {
        id: holder
        width: root.width
        height: root.height
        y: 10
        opacity: 0
    }

    SequentialAnimation {
        id: entrance
        PauseAnimation { duration: root.delay }
        ParallelAnimation {
            ThemeAnimation { id: fade; target: holder; property: "opacity"; to: 1 }
            ThemeAnimation { id: rise; target: holder; property: "y"; to: 0 }
        }
    }
}
