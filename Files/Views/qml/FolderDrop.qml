import QtQuick
import Tarsel.Files.Views

// Makes the area over its parent a drop target for a folder: files dragged in (local file URLs)
// are copied or moved there by the drop rule, a phone drag starts a phone import. It lights up
// (isTargeted) only while a drag it can take hovers and the folder may be written.
DropArea {
    id: root

    property url folder
    property bool writable: false
    // Whether the drag comes from another table (set by a table for its own drops).
    property bool fromOtherTable: false
    readonly property bool hasFolder: folder.toString() !== ""
    property bool isTargeted: false
    readonly property string phoneFormat: "com.tarsel.phone-media"
    // The files of the drag as last read while it hovered: a drop from another program may no
    // longer hand them over when it lands.
    property var hoveredURLs: []

    anchors.fill: parent
    keys: ["text/uri-list", phoneFormat]

    function isPhoneDrag(drag) {
        return drag.formats.indexOf(phoneFormat) >= 0
    }

    // The action for a drag at this moment; Qt.IgnoreAction refuses it.
    function actionFor(drag) {
        if (!writable || !hasFolder)
            return Qt.IgnoreAction
        if (isPhoneDrag(drag))
            return FileViews.hasPendingPhoneDrag() ? Qt.CopyAction : Qt.IgnoreAction
        return FileViews.dropAction(urlsOf(drag), folder, fromOtherTable, drag.supportedActions)
    }
    function urlsOf(drag) {
        const urls = FileViews.fileURLs(drag.urls)
        return urls.length > 0 ? urls : hoveredURLs
    }

    function offer(drag) {
        if (!isPhoneDrag(drag))
            hoveredURLs = urlsOf(drag)
        const action = actionFor(drag)
        isTargeted = action !== Qt.IgnoreAction
        if (action === Qt.IgnoreAction)
            drag.accepted = false
        else
            drag.accept(action)
    }

    onEntered: (drag) => { hoveredURLs = []; FileViews.dragEntered(); offer(drag) }
    onPositionChanged: (drag) => offer(drag)
    onExited: { hoveredURLs = []; isTargeted = false; FileViews.dragLeft() }
    onDropped: (drop) => {
        const hovered = hoveredURLs
        hoveredURLs = []
        isTargeted = false
        FileViews.dragLeft()
        if (!writable || !hasFolder) {
            drop.accepted = false
            return
        }
        if (isPhoneDrag(drop)) {
            if (FileViews.dropPendingPhoneDrag(folder))
                drop.accept(Qt.CopyAction)
            else
                drop.accepted = false
            return
        }
        // The URLs now: the event's list is emptied once the handler returns.
        let urls = FileViews.fileURLs(drop.urls)
        if (urls.length === 0)
            urls = hovered
        const action = FileViews.dropAction(urls, folder, fromOtherTable, drop.supportedActions)
        if (action === Qt.IgnoreAction) {
            drop.accepted = false
            return
        }
        drop.accept(action)
        FileViews.transfer(urls, folder, action === Qt.MoveAction)
    }
}
