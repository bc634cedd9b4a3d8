import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// The icon view of one browser: tiles of 116 points in as many columns as fit, selected with
// clicks and the arrow keys, opened with a double click, renamed through a prompt, with the
// item and background menus; files dragged out one tile at a time; drops on folder tiles go
// into them, anywhere else into the shown folder.
FocusScope {
    id: root
    objectName: "fileGrid"

    property QtObject model   // the FileBrowserModel
    readonly property alias rules: gridState
    readonly property alias grid: grid
    readonly property bool isDropTarget: gridDrop.isTargeted

    FileGridState {
        id: gridState
        browser: root.model
        columns: columnsFor(root.width)
    }
    FileItemsModel {
        id: rows
        browser: root.model
    }

    activeFocusOnTab: true
    Component.onCompleted: forceActiveFocus()

    // Tiles get their thumbnails once the grid has come to rest (or at once from the cache):
    // tiles passed over while scrolling or jumping make none.
    property bool atRest: true
    Timer {
        id: restTimer
        interval: 100
        onTriggered: root.atRest = true
    }

    GridView {
        id: grid
        objectName: "gridView"
        onContentYChanged: {
            root.atRest = false
            restTimer.restart()
        }
        anchors.fill: parent
        leftMargin: 16
        rightMargin: 8
        topMargin: 16
        bottomMargin: 16
        cellWidth: 124
        cellHeight: 158
        clip: true
        reuseItems: true
        // Worked out here once rather than in every tile made while scrolling: each working
        // out makes JavaScript garbage, and a page of new tiles made a page of it.
        readonly property color tileSelectedFill: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.24)
        readonly property color tileFolderColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.92)
        boundsBehavior: Flickable.StopAtBounds
        model: rows
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        // Clicks on empty space, behind the tiles.
        MouseArea {
            objectName: "gridBackground"
            parent: grid.contentItem
            x: -grid.leftMargin
            y: -grid.topMargin
            width: Math.max(grid.contentWidth, grid.width)
            height: Math.max(grid.contentHeight + grid.topMargin + grid.bottomMargin, grid.height)
            z: -1
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: (mouse) => {
                root.forceActiveFocus()
                if (mouse.button === Qt.RightButton)
                    menu.show([])
                else
                    gridState.clickEmpty()
            }
        }

        delegate: FileTile {
            id: tileDelegate
            objectName: "tile_" + index
            required property int index
            writable: root.model ? root.model.isWritable : false
            selectedFill: grid.tileSelectedFill
            folderColor: grid.tileFolderColor
            seenAtRest: false
            Component.onCompleted: seenAtRest = root.atRest
            GridView.onPooled: { pooled = true; seenAtRest = false }
            GridView.onReused: { pooled = false; seenAtRest = root.atRest }
            Connections {
                target: root
                enabled: !tileDelegate.seenAtRest
                function onAtRestChanged() { if (root.atRest) tileDelegate.seenAtRest = true }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                property point pressedAt
                property bool dragging: false
                onPressed: (mouse) => {
                    root.forceActiveFocus()
                    pressedAt = Qt.point(mouse.x, mouse.y)
                    dragging = false
                    if (mouse.button === Qt.RightButton)
                        menu.show(gridState.menuURLs(tileDelegate.url))
                    else
                        gridState.click(tileDelegate.url, mouse.modifiers, 1)
                }
                onDoubleClicked: (mouse) => {
                    if (mouse.button === Qt.LeftButton)
                        gridState.click(tileDelegate.url, mouse.modifiers, 2)
                }
                onPositionChanged: (mouse) => {
                    if (!pressed || dragging || !(mouse.buttons & Qt.LeftButton))
                        return
                    if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 6)
                        return
                    dragging = true
                    FileViews.startDrag(root, [tileDelegate.url], this)
                }
            }
        }
    }

    Rectangle {
        objectName: "gridOutline"
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        visible: root.isDropTarget
    }

    FolderDrop {
        id: gridDrop
        objectName: "gridDrop"
        z: -1
        folder: root.model ? root.model.folder : ""
        writable: root.model ? root.model.isWritable : false
    }

    FileMenuContent {
        id: menu
        objectName: "tileMenu"
        function show(urls) {
            entries = FileViews.menuEntries(root.model, urls)
            popup()
        }
    }

    Keys.onPressed: (event) => { event.accepted = gridState.handleKey(event.key, event.modifiers) }

    // The rename prompt, shown while the browser asks for a rename.
    Dialog {
        id: renamePrompt
        objectName: "renamePrompt"
        readonly property url renaming: root.model ? root.model.renamingURL : ""
        property string oldName
        function nameOf(url) {
            const text = url.toString()
            return text === "" ? "" : decodeURIComponent(text.substring(text.lastIndexOf("/") + 1))
        }
        property bool answered: false
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTranslate("Tarsel", "Rename")
        onRenamingChanged: {
            oldName = nameOf(renaming)
            draft.text = oldName
            answered = false
            if (renaming.toString() !== "")
                open()
            else
                close()
        }
        onOpened: { draft.forceActiveFocus(); draft.selectAll() }
        Component.onCompleted: {
            oldName = nameOf(renaming)
            if (renaming.toString() !== "")
                open()
        }
        Column {
            spacing: 10
            Label {
                objectName: "renameMessage"
                text: qsTranslate("Tarsel", "Enter a new name for “%1”.").arg(renamePrompt.oldName)
                textFormat: Text.PlainText
                width: 320
                wrapMode: Text.Wrap
            }
            TextField {
                id: draft
                objectName: "renameDraft"
                width: 320
                placeholderText: qsTranslate("Tarsel", "Name")
                onAccepted: renamePrompt.rename()
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "renameButton"
                text: qsTranslate("Tarsel", "Rename")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTranslate("Tarsel", "Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        function rename() {
            if (answered || !root.model)
                return
            answered = true
            if (renaming.toString() !== "")
                root.model.renameItem(renaming, draft.text)
            if (root.model.renamingURL.toString() !== "")
                root.model.renamingURL = ""
        }
        onAccepted: rename()
        onRejected: { answered = true; if (root.model) root.model.renamingURL = "" }
    }
}
