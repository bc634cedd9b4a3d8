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
    // Raised by a list whose rows move in ways the frame's binding cannot see (a transform that
    // animates a row into place), so the highlight follows them.
    property int geometryRevision: 0

    // The selected row's frame in this item's coordinates.
    readonly property rect target: {
        const row = selectedItem
        if (!row)
            return Qt.rect(0, 0, 0, 0)
        // Read the geometry so the binding follows the row as it moves or resizes.
        void (row.x + row.y + row.width + row.height + (row.parent ? row.parent.y + row.parent.x : 0)
              + root.geometryRevision)
        return root.mapFromItem(row, 0, 0, row.width, row.height)
    }

    property Item placedItem: null
    property Item releasing: null

    // A row that stops being selected lets go at the end of the change, so that a row selected in
    // the same change takes the highlight over instead of it disappearing and reappearing.
    function release(row) {
        releasing = row
        Qt.callLater(finishRelease)
    }
    function finishRelease() {
        if (releasing !== null && selectedItem === releasing && !releasing.isSelected)
            selectedItem = null
        releasing = null
    }

    onTargetChanged: {
        const moving = placedItem !== null && selectedItem !== null && placedItem !== selectedItem
        highlight.animated = moving && !Motion.reduceMotion
        placedItem = selectedItem
        highlight.x = target.x
        highlight.y = target.y
        highlight.width = target.width
        highlight.height = target.height
        highlight.animated = false
    }
    onSelectedItemChanged: {
        if (selectedItem === null)
            placedItem = null
    }

    ContinuousRectangle {
        id: highlight
        property bool animated: false
        visible: root.selectedItem !== null
        radius: 10
        color: Theme.raisedPressed

        Behavior on x { enabled: highlight.animated; ThemeAnimation { token: root.animation } }
        Behavior on y { enabled: highlight.animated; ThemeAnimation { token: root.animation } }
        Behavior on width { enabled: highlight.animated; ThemeAnimation { token: root.animation } }
        Behavior on height { enabled: highlight.animated; ThemeAnimation { token: root.animation } }
    }
}
