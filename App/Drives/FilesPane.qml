import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// The file browser of a drive or a place: the path bar, the read-only banner, the search scope
// bar while a search runs, the list table or icon grid (by the view mode) under the folder-state
// overlay, the transfer panel and the status bar; Get Info while the browser holds an item for it.
Item {
    id: root
    property QtObject model         // the FileBrowserModel
    property var drive: null        // the drive map, or null for a place
    property string lockReason: ""
    property bool isShown: true
    property QtObject drives: null      // the DriveListViewModel
    property QtObject navigation: null  // the MainNavigation
    property QtObject onboarding: null  // the OnboardingViewModel
    property QtObject workspace: null   // the files workspace
    // The read-only banner's action for a lock reason ("" turns on read and write).
    property var bannerAction: null
    readonly property bool showsGrid: FilePreferences.mode === "icons"
    readonly property Item view: content.item
    // Shows a transfer's results: called with the URLs and the folder they went to. By default the
    // workspace opens the folder in the browser with the items selected (or the file manager
    // shows them when no root holds the folder); without a workspace Show only dismisses the row.
    property var reveal: (urls, folder) => {
        if (root.workspace && typeof root.workspace.reveal === "function")
            root.workspace.reveal(urls, folder, root.navigation)
    }
    // What the window's controls take of the title band at the pane's trailing edge (the pane
    // ends at the window's right): the bars in the band stop short of it.
    readonly property real trailingInset: (Window.window && Window.window.trailingInset) || 0
    readonly property bool searching: !!model && (model.hasSearchResults || model.query !== "")
    readonly property bool sideBySide: !!navigation && navigation.showsSideBySide && !!workspace
    // The browser the status bar and the menu commands follow.
    readonly property QtObject activeBrowser: sideBySide && workspace.secondaryIsActive
                                              ? workspace.secondary : model

    // The menu commands act on the workspace's active browser while this pane shows.
    Binding {
        target: root.workspace
        property: "focusedBrowser"
        when: !!root.workspace && root.workspace.focusedBrowser !== undefined
        value: root.isShown ? root.activeBrowser : null
        restoreMode: Binding.RestoreNone
    }

    // The drive list's map of the drive a browser's root lies on; null for a place. A binding that
    // calls it follows the list's changes.
    function driveOf(browser) {
        if (!workspace || !drives || !browser)
            return null
        drives.revision
        const name = workspace.driveNameOf(browser)
        return name !== "" ? drives.driveMap(name) : null
    }

    function turnOnWriteAccess() {
        if (root.drives && root.drive)
            root.drives.setWriteAccess(true, root.drive.bsdName, false)
    }

    Column {
        id: stack
        anchors.fill: parent

        // Side by side: the two sides' header bars would reach under the window's controls in
        // the title band, so the view starts below the band.
        Item {
            objectName: "sideBySideBand"
            width: parent.width
            visible: root.sideBySide
            height: visible ? pathBar.implicitHeight : 0
        }
        HairLine { width: parent.width; visible: root.sideBySide }
        Loader {
            id: sideBySideView
            width: parent.width
            active: root.sideBySide
            visible: active
            height: active ? stack.height - pathBar.implicitHeight - 1 - transferPanel.height - status.height : 0
            sourceComponent: SideBySideView {
                workspace: root.workspace
                navigation: root.navigation
                drives: root.drives
            }
        }
        PathBar {
            id: pathBar
            visible: !root.sideBySide
            height: visible ? implicitHeight : 0
            // Clear of the window's own controls at the right of its title band.
            width: parent.width - root.trailingInset
            model: root.model
            showsTabs: !!root.drive
        }
        HairLine { width: parent.width; visible: !root.sideBySide }
        ReadOnlyBanner {
            id: banner
            width: parent.width
            height: !root.sideBySide && !!root.drive && root.drive.access !== "native" ? implicitHeight : 0
            visible: height > 0
            drive: root.drive
            lockReason: root.lockReason
            act: (reason) => {
                if (reason === "")
                    root.turnOnWriteAccess()
                else if (root.bannerAction)
                    root.bannerAction(reason)
            }
        }
        SearchScopeBar {
            id: scope
            width: parent.width
            visible: !root.sideBySide && root.searching
            height: visible ? implicitHeight : 0
            model: root.model
            scopeName: root.model && root.model.root.title !== undefined ? root.model.root.title : ""
        }
        Item {
            width: parent.width
            visible: !root.sideBySide
            height: visible ? stack.height - pathBar.height - 1 - banner.height - scope.height
                              - transferPanel.height - status.height
                            : 0
            Loader {
                id: content
                objectName: "browserView"
                anchors.fill: parent
                sourceComponent: root.showsGrid ? grid : table
            }
            FolderStateOverlay {
                anchors.fill: parent
                model: root.model
                drive: root.drive
                turnOnWriteAccess: root.turnOnWriteAccess
            }
        }
        TransferPanel {
            id: transferPanel
            objectName: "transferPanel"
            width: parent.width
            // Only while the centre has jobs.
            visible: rowCount > 0
            height: visible ? implicitHeight : 0
            center: Transfers
            reveal: root.reveal
        }
        StatusBar {
            id: status
            width: parent.width
            model: root.activeBrowser
            drive: root.sideBySide ? root.driveOf(root.activeBrowser) : root.drive
            sideBySide: root.sideBySide
            workspace: root.workspace
        }
    }

    Component {
        id: table
        FileTableView { model: root.model }
    }
    Component {
        id: grid
        FileGridView { model: root.model }
    }

    Loader {
        id: info
        objectName: "infoLoader"
        anchors.fill: parent
        // The browser whose Get Info shows: the primary, or in side by side the second one too.
        readonly property QtObject asking: !root.model ? null
            : root.model.infoItem.url !== undefined ? root.model
            : root.sideBySide && root.workspace.secondary.infoItem.url !== undefined ? root.workspace.secondary
            : null
        active: asking !== null
        sourceComponent: InfoSheet {
            parent: Overlay.overlay
            item: info.asking.infoItem
            location: info.asking.locationTextOf(info.asking.infoItem.url)
            Component.onCompleted: open()
            onDone: info.asking.clearInfoItem()
        }
    }
}
