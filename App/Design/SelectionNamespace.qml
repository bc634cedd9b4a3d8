import QtQuick
import Tarsel.Design

// The shared selection highlight of one list: lay it under the list's rows (filling the list) and
// give it to every row's SelectionHighlight. It lies behind the selected row and glides to the
// next selected row with `animation` (it jumps while reduce motion is on).
Item {
    id: root

    property var animation: Theme.softSpring
    property Item selectedItem: null
    readonly property alias highlight: highlight

    // The selected row's frame in this item's coordinates.
    readonly property rect target: {
        const row = selectedItem
        if (!row)
            return Qt.rect(0, 0, 0, 0)
        // Read the geometry so the binding follows the row as it moves or resizes.
        void (row.x + row.y + row.width + row.height + (row.parent ? row.parent.y + row.parent.x : 0))
        return root.mapFromItem(row, 0, 0, row.width, row.height)
    }

    ContinuousRectangle {
        id: highlight
        property bool placed: false
        visible: root.selectedItem !== null
        x: root.target.x
        y: root.target.y
        width: root.target.width
        height: root.target.height
        radius: 10
        color: Theme.raisedPressed
        onVisibleChanged: placed = false

        Behavior on x { enabled: highlight.animated; ThemeAnimation { token: root.animation } }
        Behavior on y { enabled: highlight.animated; ThemeAnimation { token: root.animation } }
        Behavior on width { enabled: highlight.animated; ThemeAnimation { token: root.animation } }
        Behavior on height { enabled: highlight.animated; ThemeAnimation { token: root.animation } }
        readonly property bool animated: visible && placed && !Motion.reduceMotion
    }

    // The highlight appears in place; only later moves glide.
    onTargetChanged: Qt.callLater(() => { highlight.placed = highlight.visible })
}
