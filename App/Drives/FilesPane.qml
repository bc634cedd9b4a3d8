import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// The file browser of a drive or a place: the path bar, the read-only banner, the search scope
// bar while a search runs, the list table or icon grid (by the view mode) under the folder-state
// overlay, and the status bar; Get Info while the browser holds an item for it.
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
    readonly property bool searching: !!model && (model.hasSearchResults || model.query !== "")

    // The menu commands act on the workspace's active browser while this pane shows.
    Binding {
        target: root.workspace
        property: "focusedBrowser"
        when: !!root.workspace && root.workspace.focusedBrowser !== undefined
        value: !root.isShown || !root.workspace ? null
               : (root.workspace.secondaryIsActive ? root.workspace.secondary : root.workspace.primary) || root.model
        restoreMode: Binding.RestoreNone
    }

    function turnOnWriteAccess() {
        if (root.drives && root.drive)
            root.drives.setWriteAccess(true, root.drive.bsdName, false)
    }

    Column {
        id: stack
        anchors.fill: parent

        PathBar {
            id: pathBar
            // Clear of the window's own controls at the right of its title band.
            width: parent.width - ((Window.window && Window.window.trailingInset) || 0)
            model: root.model
            showsTabs: !!root.drive
        }
        HairLine { width: parent.width }
        ReadOnlyBanner {
            id: banner
            width: parent.width
            visible: shows && !!root.drive && root.drive.access !== "native"
            height: visible ? implicitHeight : 0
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
            visible: root.searching
            height: visible ? implicitHeight : 0
            model: root.model
            scopeName: root.model && root.model.root.title !== undefined ? root.model.root.title : ""
        }
        Item {
            width: parent.width
            height: stack.height - pathBar.height - 1 - banner.height - scope.height - status.height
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
        StatusBar {
            id: status
            width: parent.width
            model: root.model
            drive: root.drive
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
        active: !!root.model && root.model.infoItem.url !== undefined
        sourceComponent: InfoSheet {
            parent: Overlay.overlay
            item: root.model.infoItem
            location: root.model.locationTextOf(root.model.infoItem.url)
            Component.onCompleted: open()
            onDone: root.model.clearInfoItem()
        }
    }
}
