import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Window
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views
import Tarsel.Phones

// The page of one phone or camera: a progress message, the trust screen, a failure, or the
// browser: the filter, the photos and videos by month with their picks, side by side with the
// workspace's second browser when the window asks for it (copies then go to its folder), the
// transfer panel and the copy bar.
Item {
    id: root
    objectName: "phoneView"

    property QtObject device            // the PhoneDevice
    property QtObject workspace: null   // the files workspace: its second browser shows beside
    property QtObject navigation: null  // the MainNavigation: showsSideBySide
    property var drives: null           // the DriveListViewModel, for the second browser's drive
    readonly property QtObject secondary: workspace ? workspace.secondary : null
    readonly property bool sideBySide: !!navigation && navigation.showsSideBySide && !!secondary
    // The second browser's folder, where copies go side by side.
    readonly property url secondaryFolder: secondary ? secondary.folder : ""
    readonly property bool secondaryWritable: secondary ? secondary.isWritable : true
    // What the window's controls take of the title band at its right.
    readonly property real trailingInset: (Window.window && Window.window.trailingInset) || 0
    readonly property alias model: viewModel
    readonly property string content: {
        if (!device)
            return "progress"
        switch (device.state) {
        case "waitingForTrust": return "trust"
        case "failed": return "failed"
        case "ready": return "browser"
        case "loading": return device.mediaCount > 0 ? "browser" : "progress"
        default: return "progress"
        }
    }

    PhoneViewModel {
        id: viewModel
        device: root.device
        sideBySide: root.sideBySide
        secondaryFolder: root.secondaryFolder
        secondaryWritable: root.secondaryWritable
        columns: Math.max(1, Math.floor((grid.width - 40 + 6) / (96 + 6)))
        onFolderWanted: (thenCopy, move) => {
            folderDialog.thenCopy = thenCopy
            folderDialog.move = move
            folderDialog.currentFolder = viewModel.destination.toString() !== ""
                                         ? viewModel.destination : viewModel.picturesFolder
            folderDialog.open()
        }
        onMoveConfirmationWanted: moveConfirmation.open()
        onFocusWanted: grid.forceActiveFocus()
    }

    // ---- progress and failure ----
    Column {
        objectName: "progress"
        anchors.centerIn: parent
        spacing: 12
        visible: root.content === "progress"
        Spinner { size: 18; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            text: qsTranslate("Tarsel", "Reading photos and videos from %1…").arg(root.device ? root.device.name : "")
            color: Theme.textSecondary; font: Theme.systemFont(13.5, Font.Normal)
            textFormat: Text.PlainText
        }
    }
    TrustView {
        objectName: "trust"
        anchors.fill: parent
        visible: root.content === "trust"
        name: root.device ? root.device.name : ""
    }
    Column {
        objectName: "failure"
        anchors.centerIn: parent
        spacing: 10
        visible: root.content === "failed"
        Symbol { name: "exclamationmark.triangle"; size: 30; color: Theme.accent; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Tarsel", "Can't read %1").arg(root.device ? root.device.name : "")
            color: Theme.text; font: Theme.systemFont(15, Font.DemiBold); textFormat: Text.PlainText
        }
        Text {
            objectName: "failureText"
            width: Math.min(implicitWidth, 380)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
            text: root.device ? root.device.failureMessage : ""
            color: Theme.textSecondary; font: Theme.captionFont; textFormat: Text.PlainText
        }
    }

    // ---- the browser ----
    ColumnLayout {
        objectName: "browser"
        anchors.fill: parent
        spacing: 0
        visible: root.content === "browser"

        // The browsing area: the column alone, or side by side with the second browser.
        RowLayout {
            objectName: "browsingArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            ColumnLayout {
                objectName: "browsingColumn"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                RowLayout {
                    objectName: "toolbar"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 46
                    Layout.leftMargin: 14
                    // Clear of the window's controls in the title band when the page reaches the
                    // window's right edge.
                    Layout.rightMargin: 14 + (root.sideBySide ? 0 : root.trailingInset)
                    spacing: 12
                    Row {
                        objectName: "filter"
                        spacing: 2
                        Accessible.name: qsTranslate("Tarsel", "Show")
                        Repeater {
                            model: [{ value: "All", title: qsTranslate("Tarsel", "All") },
                                    { value: "Photos", title: qsTranslate("Tarsel", "Photos") },
                                    { value: "Videos", title: qsTranslate("Tarsel", "Videos") }]
                            QuietButtonStyle {
                                required property var modelData
                                objectName: "filter" + modelData.value
                                text: modelData.title
                                checked: viewModel.filter === modelData.value
                                onClicked: viewModel.filter = modelData.value
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    QuietButtonStyle {
                        objectName: "selectAll"
                        text: viewModel.selectAllTitle
                        onClicked: viewModel.toggleSelectAll()
                    }
                }
                HairLine {}

                ListView {
                    id: grid
                    objectName: "grid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    focus: true
                    cacheBuffer: 0
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    model: viewModel.rows
                    Keys.onSpacePressed: viewModel.openFirstPicked()
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier)) {
                            viewModel.selectAll()
                            event.accepted = true
                        }
                    }

                    header: Column {
                        width: grid.width
                        padding: 20
                        topPadding: 20
                        bottomPadding: 6
                        spacing: 12
                        Row {
                            spacing: 14
                            ContinuousRectangle {
                                width: 48; height: 48; radius: 13
                                color: "#2C2C2E"; strokeColor: Qt.rgba(1, 1, 1, 0.08); strokeWidth: 1
                                Symbol { anchors.centerIn: parent; name: root.device ? root.device.deviceSymbol : "camera"; size: 22; color: Theme.accent }
                            }
                            Column {
                                spacing: 3
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    objectName: "deviceName"
                                    text: root.device ? root.device.name : ""
                                    color: Theme.text; font: Theme.systemFont(24, Font.Bold)
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    objectName: "mediaCount"
                                    text: viewModel.mediaCountText
                                    color: Theme.textSecondary; font: Theme.systemFont(13, Font.Normal)
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                        Row {
                            objectName: "infoLine"
                            spacing: 6
                            Symbol {
                                name: "info.circle"
                                size: 12.5
                                color: Theme.textSecondary
                            }
                            Text {
                                width: grid.width - 40 - 18.5
                                wrapMode: Text.Wrap
                                text: qsTranslate("Tarsel", "Click photos to pick them, double-click to see one full size, or drag them onto a drive, a folder or the file manager. Copying never removes anything from %1.").arg(root.device ? root.device.name : "")
                                color: Theme.textSecondary; font: Theme.captionFont; textFormat: Text.PlainText
                            }
                        }
                    }

                    section.property: "section"
                    section.criteria: ViewSection.FullString
                    section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
                    section.delegate: Rectangle {
                        required property string section
                        objectName: "monthHeader"
                        width: grid.width
                        height: 44
                        color: Qt.rgba(0x1C / 255, 0x1C / 255, 0x1E / 255, 0.96)
                        readonly property bool allPicked: { void viewModel.pickRevision; return viewModel.sectionPicked(section) }
                        Text {
                            objectName: "monthTitle"
                            x: 20; anchors.verticalCenter: parent.verticalCenter
                            text: parent.section
                            color: Theme.text; font: Theme.systemFont(15, Font.Bold); textFormat: Text.PlainText
                        }
                        LinkButtonStyle {
                            objectName: "monthSelect"
                            anchors.right: parent.right; anchors.rightMargin: 20; anchors.verticalCenter: parent.verticalCenter
                            text: parent.allPicked ? qsTranslate("Tarsel", "Deselect") : qsTranslate("Tarsel", "Select All")
                            onClicked: viewModel.setSectionPicked(parent.section, !parent.allPicked)
                        }
                    }

                    delegate: Item {
                        id: row
                        required property var modelData
                        required property int index
                        // As many 96 to 140 wide columns as fit; narrower than the space, they
                        // stand centred.
                        readonly property real tileWidth: Math.min(140, (grid.width - 40 - (viewModel.columns - 1) * 6) / viewModel.columns)
                        width: grid.width
                        height: tileWidth + 6
                        Row {
                            objectName: "tileRow"
                            x: 20 + (grid.width - 40 - (viewModel.columns * row.tileWidth + (viewModel.columns - 1) * 6)) / 2
                            spacing: 6
                            Repeater {
                                model: row.modelData.items
                                PhoneTile {
                                    required property int modelData
                                    objectName: "tile"
                                    width: row.tileWidth
                                    height: row.tileWidth
                                    media: viewModel.media(modelData)
                                    isSelected: { void viewModel.pickRevision; return viewModel.isPicked(modelData) }
                                    TapHandler {
                                        onTapped: (point) => viewModel.tap(parent.modelData, tapCount,
                                                                           (point.modifiers & Qt.ShiftModifier) !== 0)
                                    }
                                    DragHandler {
                                        target: null
                                        dragThreshold: 6
                                        onActiveChanged: if (active) viewModel.startDrag(parent.modelData)
                                    }
                                    TapHandler {
                                        acceptedButtons: Qt.RightButton
                                        onTapped: { tileMenu.index = parent.modelData; tileMenu.popup() }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            HairLine {
                vertical: true
                visible: root.sideBySide
                Layout.fillHeight: true
            }
            Loader {
                objectName: "secondPane"
                active: root.sideBySide && root.content === "browser"
                visible: active
                Layout.fillHeight: true
                Layout.minimumWidth: active ? 300 : 0
                Layout.preferredWidth: active ? 420 : 0
                Layout.maximumWidth: active ? 520 : 0
                // Each time the row comes, the second browser gets a root to show.
                onActiveChanged: if (active) root.workspace.prepareSecondary()
                Component.onCompleted: if (active) root.workspace.prepareSecondary()
                // The second browser's header bar would reach under the window's controls in the
                // title band: it starts below the band, the phone's toolbar beside it.
                sourceComponent: Item {
                    HairLine { y: 46; width: parent.width }
                    SplitPane {
                        y: 47
                        width: parent.width
                        height: parent.height - 47
                        model: root.secondary
                        isSecondary: true
                        workspace: root.workspace
                        navigation: root.navigation
                        drive: {
                            if (!root.drives || !root.workspace || !root.workspace.driveNameOf)
                                return null
                            const name = root.workspace.driveNameOf(root.secondary)
                            return name !== "" ? root.drives.driveMap(name) : null
                        }
                    }
                }
            }
        }
        TransferPanel {
            objectName: "transferPanel"
            Layout.fillWidth: true
            // Only while the centre has jobs.
            visible: rowCount > 0
            Layout.preferredHeight: visible ? implicitHeight : 0
            center: Transfers
        }
        HairLine {}
        // The bar follows the page's width and never widens it: on a narrow page the summary
        // gives way (cut at its end) while the menus and buttons keep their natural sizes.
        RowLayout {
            objectName: "copyBar"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredHeight: 50
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10
            Text {
                objectName: "pickedSummary"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                // Whole points: the layout rounds, and a fraction short would cut the text.
                Layout.preferredWidth: Math.ceil(implicitWidth)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: viewModel.pickedSummary
                color: Theme.textSecondary; font: Theme.captionFont
                textFormat: Text.PlainText
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            Text {
                objectName: "copyToText"
                visible: !root.sideBySide
                text: qsTranslate("Tarsel", "Copy to")
                color: Theme.textSecondary; font: Theme.captionFont; textFormat: Text.PlainText
            }
            QuietButtonStyle {
                objectName: "destinationMenu"
                visible: !root.sideBySide
                Layout.maximumWidth: 260
                text: viewModel.destinationText
                ToolTip.visible: hovered
                ToolTip.text: viewModel.destination.toString() !== ""
                              ? decodeURIComponent(viewModel.destination.toString().replace("file://", ""))
                              : qsTranslate("Tarsel", "Choose where copies go")
                onClicked: destinationMenu.popup()
                Row {
                    spacing: 6
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "folder.fill"
                        size: 13
                        color: Theme.accent
                    }
                    Text {
                        objectName: "destinationLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 260 - 19)
                        elide: Text.ElideMiddle
                        text: viewModel.destinationText
                        font: Theme.systemFont(12.5, Font.DemiBold)
                        color: Theme.text
                        textFormat: Text.PlainText
                    }
                }
            }
            QuietButtonStyle {
                objectName: "optionsMenu"
                text: Symbols.glyph("slider.horizontal.3")
                font: Symbols.font(14)
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("Tarsel", "Options")
                onClicked: optionsMenu.popup()
            }
            SecondaryButtonStyle {
                objectName: "moveButton"
                visible: viewModel.canMove
                compact: true
                tint: "#F5F5F7"
                text: qsTranslate("Tarsel", "Move…")
                enabled: viewModel.pickedCount > 0 && !(root.device && root.device.isImporting)
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("Tarsel", "Copy, check, then delete them from %1").arg(root.device ? root.device.name : "")
                onClicked: viewModel.moveTapped()
            }
            PrimaryButtonStyle {
                objectName: "copyButton"
                compact: true
                text: viewModel.copyButtonText
                enabled: viewModel.pickedCount > 0 && !(root.device && root.device.isImporting)
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("Tarsel", "Copy them; they stay on %1").arg(root.device ? root.device.name : "")
                onClicked: viewModel.startCopy(false)
                // Side by side, an arrow toward the folder on the right follows the text.
                Row {
                    spacing: 7
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: viewModel.copyButtonText
                        font: Theme.systemFont(13, Font.Bold)
                        color: "#1C1C1E"
                        textFormat: Text.PlainText
                    }
                    Symbol {
                        objectName: "copyArrow"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.sideBySide
                        name: "arrow.right"
                        size: 13
                        color: "#1C1C1E"
                    }
                }
            }
        }
    }

    Menu {
        id: tileMenu
        property int index: -1
        MenuItem { text: qsTranslate("Tarsel", "View Full Size"); onTriggered: viewModel.openViewer(tileMenu.index) }
        MenuItem {
            text: { void viewModel.pickRevision; return viewModel.isPicked(tileMenu.index) ? qsTranslate("Tarsel", "Unpick") : qsTranslate("Tarsel", "Pick") }
            onTriggered: viewModel.pick(tileMenu.index, false)
        }
        MenuSeparator {}
        MenuItem {
            text: qsTranslate("Tarsel", "Copy to “%1”").arg(viewModel.destination.toString() !== "" ? decodeURIComponent(viewModel.destination.toString().split("/").pop()) : "…")
            enabled: !(root.device && root.device.isImporting)
            onTriggered: { viewModel.pickOnly(tileMenu.index); viewModel.startCopy(false) }
        }
        MenuItem {
            text: qsTranslate("Tarsel", "Copy to Another Folder…")
            enabled: !(root.device && root.device.isImporting)
            onTriggered: {
                viewModel.pickOnly(tileMenu.index)
                folderDialog.thenCopy = true
                folderDialog.move = false
                folderDialog.open()
            }
        }
    }

    Menu {
        id: destinationMenu
        MenuItem { text: qsTranslate("Tarsel", "Choose Folder…"); onTriggered: { folderDialog.thenCopy = false; folderDialog.open() } }
        MenuSeparator { visible: viewModel.recentDestinations.length > 0 }
        Instantiator {
            model: viewModel.recentDestinations
            delegate: MenuItem {
                required property var modelData
                text: modelData.title
                onTriggered: viewModel.rememberDestination(modelData.url)
            }
            onObjectAdded: (index, object) => destinationMenu.insertItem(2 + index, object)
            onObjectRemoved: (index, object) => destinationMenu.removeItem(object)
        }
        MenuSeparator {}
        MenuItem { text: qsTranslate("Tarsel", "Desktop"); onTriggered: viewModel.rememberDestination(viewModel.placeFolder("desktop")) }
        MenuItem { text: qsTranslate("Tarsel", "Documents"); onTriggered: viewModel.rememberDestination(viewModel.placeFolder("documents")) }
        MenuItem { text: qsTranslate("Tarsel", "Downloads"); onTriggered: viewModel.rememberDestination(viewModel.placeFolder("downloads")) }
        MenuItem { text: qsTranslate("Tarsel", "Pictures"); onTriggered: viewModel.rememberDestination(viewModel.picturesFolder) }
        MenuSeparator { visible: destinationMenu.drives.length > 0; height: visible ? implicitHeight : 0 }
        MenuItem {
            id: drivesHeading
            objectName: "drivesHeading"
            visible: destinationMenu.drives.length > 0
            height: visible ? implicitHeight : 0
            enabled: false
            text: qsTranslate("Tarsel", "Drives")
        }
        // The writable drives mounted when the menu opens, after their heading.
        Instantiator {
            model: destinationMenu.drives
            delegate: MenuItem {
                id: driveEntry
                required property var modelData
                objectName: "drive:" + modelData.id
                text: modelData.title
                contentItem: Text {
                    text: driveEntry.text
                    font: driveEntry.font
                    color: driveEntry.palette.windowText
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    verticalAlignment: Text.AlignVCenter
                }
                onTriggered: viewModel.rememberDestination(modelData.url)
            }
            onObjectAdded: (index, object) => {
                let heading = 0
                while (destinationMenu.itemAt(heading) !== drivesHeading)
                    ++heading
                destinationMenu.insertItem(heading + 1 + index, object)
            }
            onObjectRemoved: (index, object) => destinationMenu.removeItem(object)
        }
        property var drives: []
        onAboutToShow: drives = viewModel.driveDestinations()
    }

    Menu {
        id: optionsMenu
        MenuItem {
            objectName: "convertHEIC"
            checkable: true
            checked: viewModel.convertHEIC
            text: qsTranslate("Tarsel", "Convert HEIC photos to JPG (for Windows PCs)")
            onToggled: viewModel.convertHEIC = checked
        }
    }

    FolderDialog {
        id: folderDialog
        property bool thenCopy: false
        property bool move: false
        title: qsTranslate("Tarsel", "Choose where to copy the photos and videos. New Folder makes a new one.")
        acceptLabel: qsTranslate("Tarsel", "Choose")
        onAccepted: {
            if (thenCopy)
                viewModel.copyTo(selectedFolder, move)
            else if (move)
                { viewModel.folderChosen(selectedFolder); moveConfirmation.open() }
            else
                viewModel.folderChosen(selectedFolder)
        }
    }

    Popup {
        id: moveConfirmation
        objectName: "moveConfirmation"
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        width: 360
        padding: 20
        background: Rectangle { color: Theme.raised; radius: 12; border.color: Theme.hairlineStrong }
        contentItem: Column {
            spacing: 12
            Text { text: viewModel.moveTitle; width: 320; wrapMode: Text.Wrap; color: Theme.text; font: Theme.headlineFont; textFormat: Text.PlainText }
            Text { text: viewModel.moveMessage; width: 320; wrapMode: Text.Wrap; color: Theme.textSecondary; font: Theme.bodyFont; textFormat: Text.PlainText }
            Row {
                spacing: 8
                anchors.right: parent.right
                SecondaryButtonStyle { text: qsTranslate("Tarsel", "Cancel"); onClicked: moveConfirmation.close() }
                PrimaryButtonStyle { objectName: "confirmMove"; text: qsTranslate("Tarsel", "Move"); onClicked: { moveConfirmation.close(); viewModel.startCopy(true) } }
            }
        }
    }
}
