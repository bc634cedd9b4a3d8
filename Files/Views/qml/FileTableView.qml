import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// The list view of one browser: rows of Name, Date Modified, Size and Kind (Where while
// whole-drive results show), sorted by a clicked header, the selection kept in step with the
// browser, its keys, inline rename, context menus, drags out and drops in. In compact mode
// (the side-by-side panes) columns come and go with the width.
FocusScope {
    id: root
    objectName: "fileTable"

    property QtObject model          // the FileBrowserModel
    property bool compact: false
    property var activation: null    // called on a click or when the table takes the focus
    readonly property alias rows: rows
    readonly property alias table: table
    readonly property bool isFileTable: true
    property bool showsDropOutline: false
    property int dropRow: -1
    readonly property real rowHeight: 26
    readonly property real rowGap: 2

    // Name, Date Modified, Size, Kind: default width and minimum; hidden columns are 0 wide.
    readonly property var defaultWidths: [320, 160, 80, 140]
    readonly property var minimumWidths: [140, 90, 60, 70]
    property var widths: compact ? [200, 160, 80, 140] : [320, 160, 80, 140]
    property var hidden: compact ? [false, true, false, true] : [false, false, false, false]

    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus && activation) activation()

    FileItemsModel {
        id: rows
        browser: root.model
        onScrollToRow: (row) => table.positionViewAtRow(row, TableView.Contain)
        onEditingStarted: (row, name, selectLength) => renameField.start(row, name, selectLength)
        onEditingEndRequested: renameField.commit()
    }

    // The columns for a compact width: Name and Size; Date Modified from 490; Kind from 650.
    function fitColumns(width) {
        if (!compact || width <= 0)
            return
        const shown = width >= 650 ? [0, 1, 2, 3] : (width >= 490 ? [0, 1, 2] : [0, 2])
        const nextHidden = [false, shown.indexOf(1) < 0, shown.indexOf(2) < 0, shown.indexOf(3) < 0]
        let others = 0
        for (let c = 1; c < 4; ++c)
            if (!nextHidden[c])
                others += widths[c]
        const spacing = 10 * shown.length + 24
        const nextWidths = widths.slice()
        nextWidths[0] = Math.max(minimumWidths[0], width - others - spacing)
        hidden = nextHidden
        widths = nextWidths
        table.forceLayout()
    }
    // Name resizes with the table: it takes whatever width the other columns leave.
    function columnWidth(column) {
        if (hidden[column])
            return 0
        if (column !== 0 || compact)
            return widths[column] + 10
        let others = 0
        for (let c = 1; c < 4; ++c)
            others += hidden[c] ? 0 : widths[c] + 10
        return Math.max(widths[0] + 10, table.width - others)
    }
    function setColumnWidth(column, width) {
        const next = widths.slice()
        next[column] = Math.max(minimumWidths[column], width)
        widths = next
        table.forceLayout()
    }
    // The row under a point of the table's content; -1 between rows and past the last one.
    function rowAt(x, y) {
        const row = Math.floor(y / (rowHeight + rowGap))
        if (row < 0 || row >= rows.count || y - row * (rowHeight + rowGap) > rowHeight)
            return -1
        return row
    }

    // Rows get their thumbnails once the table has come to rest (or at once from the cache):
    // rows passed over while scrolling or jumping make none.
    property bool atRest: true
    Timer {
        id: restTimer
        interval: 100
        onTriggered: root.atRest = true
    }

    onWidthChanged: fitColumns(width)
    Component.onCompleted: fitColumns(width)

    HorizontalHeaderView {
        id: header
        objectName: "header"
        syncView: table
        width: parent.width
        height: 28
        clip: true
        delegate: Item {
            id: headerCell
            implicitHeight: 28
            readonly property bool sorted: root.model && root.model.sortKey === rows.sortKeyOf(column)
            Text {
                anchors.fill: parent
                anchors.leftMargin: 7
                anchors.rightMargin: 7 + (headerCell.sorted ? 12 : 0)
                text: display
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: column === 2 ? Text.AlignRight : Text.AlignLeft
                font: Theme.systemFont(11.5, Font.DemiBold)
                color: Theme.textSecondary
                visible: headerCell.width > 0
            }
            // It follows the browser's sort, whoever changes it.
            Symbol {
                objectName: "sortIndicator"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: headerCell.sorted && headerCell.width > 0
                name: root.model && root.model.sortAscending ? "chevron.up" : "chevron.down"
                size: 10
                color: Theme.textSecondary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: rows.sortByColumn(column)
            }
            // The edge handle: dragging it sets the column's width.
            MouseArea {
                width: 8
                height: parent.height
                anchors.right: parent.right
                anchors.rightMargin: -4
                visible: headerCell.width > 0
                cursorShape: Qt.SplitHCursor
                property real startX: 0
                property real startWidth: 0
                onPressed: (mouse) => { startX = mapToItem(root, mouse.x, 0).x; startWidth = root.widths[column] }
                onPositionChanged: (mouse) => {
                    if (pressed)
                        root.setColumnWidth(column, startWidth + mapToItem(root, mouse.x, 0).x - startX)
                }
            }
        }
    }
    HairLine { anchors.top: header.bottom; width: parent.width }

    Rectangle {
        objectName: "dropOutline"
        anchors.fill: table
        radius: 8
        visible: root.showsDropOutline
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.07)
        border.width: 2
        border.color: Theme.accent
        z: 2
    }

    TableView {
        id: table
        objectName: "tableView"
        anchors.top: header.bottom
        anchors.topMargin: 1
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: rows
        reuseItems: true
        rowSpacing: root.rowGap
        columnSpacing: 0
        keyNavigationEnabled: false
        pointerNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        columnWidthProvider: (column) => root.columnWidth(column)
        onWidthChanged: if (!root.compact) forceLayout()
        rowHeightProvider: () => root.rowHeight
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        onContentYChanged: {
            root.atRest = false
            restTimer.restart()
        }

        delegate: Item {
            id: cell
            required property int row
            required property int column
            required property string display
            required property url url
            required property bool isFolder
            required property bool isHidden
            required property bool isMedia
            required property bool isSelected
            required property string iconSource
            property bool pooled: false
            property bool seenAtRest: false
            Component.onCompleted: seenAtRest = root.atRest
            TableView.onPooled: { pooled = true; seenAtRest = false }
            TableView.onReused: { pooled = false; seenAtRest = root.atRest }
            Connections {
                target: root
                enabled: cell.column === 0 && !cell.seenAtRest
                function onAtRestChanged() { if (root.atRest) cell.seenAtRest = true }
            }
            implicitHeight: root.rowHeight
            // The row's shape is drawn by its Name cell, under the other cells.
            z: column === 0 ? -1 : 0

            Rectangle {
                objectName: "rowShape"
                visible: cell.column === 0
                x: 4
                width: table.contentWidth - 8
                height: parent.height
                radius: 6
                readonly property bool dropTarget: root.dropRow === cell.row
                color: dropTarget ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.28)
                     : cell.isSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b,
                                                 root.activeFocus ? 0.30 : 0.18)
                     : cell.row % 2 === 1 ? Qt.rgba(1, 1, 1, 0.025) : "transparent"
                border.width: dropTarget ? 1.5 : 0
                border.color: Theme.accent
            }

            Item {
                objectName: "nameCell"
                visible: cell.column === 0
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                opacity: cell.isHidden ? 0.55 : 1
                Item {
                    id: icon
                    x: 2
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    Symbol {
                        anchors.centerIn: parent
                        visible: cell.isFolder
                        name: "folder.fill"
                        size: 14
                        color: Theme.accent
                    }
                    Image {
                        objectName: "typeIcon"
                        anchors.fill: parent
                        visible: !cell.isFolder && !thumbnail.shown
                        source: cell.column === 0 && !cell.isFolder ? cell.iconSource : ""
                        sourceSize: Qt.size(36, 36)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: false
                    }
                    Image {
                        id: thumbnail
                        objectName: "thumbnail"
                        readonly property bool shown: status === Image.Ready && implicitWidth > 1
                        anchors.fill: parent
                        visible: shown
                        source: cell.column === 0 && cell.isMedia && !cell.pooled
                                && (cell.seenAtRest || FileViews.hasThumbnail(cell.url, 18))
                                ? FileViews.thumbnailSource(cell.url, 18) : ""
                        cache: false
                        asynchronous: true
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Text {
                    objectName: "nameText"
                    anchors.left: icon.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.column === 0 ? cell.display : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font: Theme.systemFont(13)
                    color: Theme.text
                }
            }
            Text {
                objectName: "textCell"
                visible: cell.column !== 0
                anchors.fill: parent
                anchors.leftMargin: 7
                anchors.rightMargin: 7
                text: cell.column !== 0 ? cell.display : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: cell.column === 2 ? Text.AlignRight : Text.AlignLeft
                font: Theme.systemFont(12.5)
                color: Theme.textSecondary
            }
        }

        // Clicks, double clicks, context menus and drags out, over the rows and the space
        // around them.
        MouseArea {
            id: pointer
            objectName: "tableMouse"
            parent: table.contentItem
            width: Math.max(table.contentWidth, table.width)
            height: Math.max(table.contentHeight, table.height)
            z: 10
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            property int pressedRow: -1
            property point pressedAt
            property bool deferred: false
            property bool dragging: false
            onPressed: (mouse) => {
                root.forceActiveFocus()
                if (root.activation)
                    root.activation()
                const row = root.rowAt(mouse.x, mouse.y)
                pressedRow = row
                pressedAt = Qt.point(mouse.x, mouse.y)
                dragging = false
                if (mouse.button === Qt.RightButton) {
                    contextMenu.show(rows.prepareMenu(row))
                    return
                }
                // A plain press on a selected row waits for the release: it may start a drag
                // of the whole selection.
                deferred = row >= 0 && mouse.modifiers === Qt.NoModifier
                        && root.model.isSelected(rows.urlAt(row))
                if (!deferred)
                    rows.clickRow(row, mouse.modifiers)
            }
            onPositionChanged: (mouse) => {
                if (!pressed || dragging || pressedRow < 0 || !(mouse.buttons & Qt.LeftButton))
                    return
                if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 6)
                    return
                dragging = true
                deferred = false
                FileViews.startDrag(root, root.model.selectedURLs(), pointer)
            }
            onReleased: (mouse) => {
                if (deferred && !dragging)
                    rows.clickRow(pressedRow, mouse.modifiers)
                deferred = false
            }
            onDoubleClicked: (mouse) => {
                if (mouse.button === Qt.LeftButton)
                    rows.activateRow(root.rowAt(mouse.x, mouse.y))
            }
        }

        // The inline rename: one field over the edited row's name, outside the recycled cells.
        TextField {
            id: renameField
            objectName: "renameField"
            parent: table.contentItem
            z: 20
            visible: false
            x: 5 + 2 + 18 + 8 - leftPadding
            width: Math.max(80, root.columnWidth(0) - x - 4)
            height: root.rowHeight
            font: Theme.systemFont(13)
            color: Theme.text
            leftPadding: 3
            rightPadding: 3
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: Text.AlignVCenter
            selectByMouse: true
            background: Rectangle {
                color: Theme.background
                border.width: 1
                border.color: Theme.accent
                radius: 3
            }
            property string oldName

            function start(row, name, selectLength) {
                table.positionViewAtRow(row, TableView.Contain)
                y = row * (root.rowHeight + root.rowGap)
                oldName = name
                text = name
                visible = true
                forceActiveFocus()
                select(0, selectLength)
            }
            function finish(commitIt) {
                if (!visible)
                    return
                visible = false
                focus = false
                const name = text
                root.forceActiveFocus()
                rows.endEditing(commitIt ? name : oldName, commitIt)
            }
            function commit() { finish(true) }

            Keys.onReturnPressed: commit()
            Keys.onEnterPressed: commit()
            Keys.onTabPressed: commit()
            Keys.onEscapePressed: { text = oldName; finish(false) }
            onActiveFocusChanged: if (!activeFocus && visible) commit()
            Connections {
                target: rows
                function onRestoredName(name) { renameField.text = name }
            }
        }
    }

    Menu {
        id: contextMenu
        objectName: "contextMenu"
        function show(urls) {
            FileViews.fillMenu(contextMenu, root.model, urls)
            popup()
        }
    }

    Keys.onPressed: (event) => {
        if (rows.handleKey(event.key, event.modifiers)) {
            event.accepted = true
            return
        }
        const pageRows = Math.max(1, Math.floor(table.height / (rowHeight + rowGap)) - 1)
        const row = rows.normalKey(event.key, event.modifiers, event.text, pageRows)
        if (row >= 0) {
            table.positionViewAtRow(row, TableView.Contain)
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    // Drops on the table: on a folder row into that folder, anywhere else into the shown one.
    DropArea {
        id: drops
        objectName: "tableDrop"
        anchors.fill: table
        keys: ["text/uri-list", "com.tarsel.phone-media"]
        property url target
        // The files of the drag as last read while it hovered: a drop from another program may
        // no longer hand them over when it lands.
        property var hoveredURLs: []

        function isPhoneDrag(drag) { return drag.formats.indexOf("com.tarsel.phone-media") >= 0 }
        function fromOtherTable(drag) {
            return drag.source !== null && drag.source !== undefined && drag.source !== root
                    && drag.source.isFileTable === true
        }
        // The folder row under the drag, unless it is one of the dragged items; -1 for none.
        function folderRow(drag, urls) {
            const point = mapToItem(table.contentItem, drag.x, drag.y)
            const row = root.rowAt(point.x, point.y)
            if (row < 0 || !rows.isFolderAt(row))
                return -1
            const url = rows.urlAt(row).toString()
            for (let i = 0; i < urls.length; ++i)
                if (urls[i].toString() === url)
                    return -1
            return row
        }
        function evaluate(drag) {
            const shown = root.model ? root.model.folder : ""
            const canWrite = root.model && root.model.isWritable && shown.toString() !== ""
            if (isPhoneDrag(drag)) {
                if (!FileViews.hasPendingPhoneDrag() || !canWrite)
                    return { action: Qt.IgnoreAction, row: -1 }
                const row = folderRow(drag, [])
                target = row >= 0 ? rows.urlAt(row) : shown
                return { action: Qt.CopyAction, row: row, phone: true }
            }
            let urls = FileViews.fileURLs(drag.urls)
            if (urls.length === 0)
                urls = hoveredURLs
            if (!canWrite || urls.length === 0) {
                root.showsDropOutline = false
                return { action: Qt.IgnoreAction, row: -1 }
            }
            const row = folderRow(drag, urls)
            target = row >= 0 ? rows.urlAt(row) : shown
            const action = FileViews.dropAction(urls, target, fromOtherTable(drag), drag.supportedActions)
            root.showsDropOutline = action !== Qt.IgnoreAction && row < 0
            return { action: action, row: row, urls: urls }
        }
        function offer(drag) {
            const answer = evaluate(drag)
            if (answer.urls)
                hoveredURLs = answer.urls
            root.dropRow = answer.action !== Qt.IgnoreAction ? answer.row : -1
            if (answer.action === Qt.IgnoreAction)
                drag.accept(Qt.IgnoreAction)
            else
                drag.accept(answer.action)
        }
        onEntered: (drag) => { hoveredURLs = []; FileViews.dragEntered(); offer(drag) }
        onPositionChanged: (drag) => offer(drag)
        onExited: {
            hoveredURLs = []
            root.showsDropOutline = false
            root.dropRow = -1
            FileViews.dragLeft()
        }
        onDropped: (drop) => {
            FileViews.dragLeft()
            const answer = evaluate(drop)
            hoveredURLs = []
            root.showsDropOutline = false
            root.dropRow = -1
            if (answer.phone) {
                if (FileViews.dropPendingPhoneDrag(target))
                    drop.accept(Qt.CopyAction)
                else
                    drop.accepted = false
                return
            }
            if (answer.action === Qt.IgnoreAction) {
                drop.accepted = false
                return
            }
            drop.accept(answer.action)
            root.model.dropURLs(answer.urls, answer.row >= 0 ? target : "",
                                answer.action === Qt.MoveAction)
        }
    }
}
