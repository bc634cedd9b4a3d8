import QtQuick
import Tarsel.Design

// The place of the file browser in the drives pane. The browser's list and grid views come
// later; until then this is an empty area over the primary browser.
Item {
    property QtObject model     // the FileBrowserModel
    property var drive: null    // the drive map, or null for a place
    property string lockReason: ""
    property bool isShown: true
}
