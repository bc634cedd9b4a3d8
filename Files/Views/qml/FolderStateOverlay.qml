import QtQuick
import Tarsel.Design
import Tarsel.Files.Views

// Laid over the list or grid: a drive that isn't open, a folder that can't be read, a spinner
// while a folder loads with nothing shown yet, a search without matches, an empty folder.
Item {
    id: root
    objectName: "folderState"

    property QtObject model
    property var drive: null      // the drive list's map, or null for a place
    property var turnOnWriteAccess: null  // called for a drive that isn't open

    readonly property bool hasRoot: !!model && model.root.id !== undefined
    readonly property string state_: {
        if (!model)
            return ""
        if (!hasRoot && drive)
            return "notOpen"
        if (model.loadError !== "")
            return "cannotOpen"
        if (model.displayedCount > 0 || model.isLoading || model.isSearching)
            return model.isLoading && model.displayedCount === 0 ? "loading" : ""
        return model.query !== "" ? "noMatch" : "empty"
    }
    readonly property string shownState: state_

    Spinner {
        objectName: "loadingSpinner"
        anchors.centerIn: parent
        visible: root.shownState === "loading"
        size: 18
    }

    Column {
        id: block
        objectName: "stateBlock"
        anchors.centerIn: parent
        visible: root.shownState !== "" && root.shownState !== "loading"
        spacing: 10
        width: Math.min(380, root.width - 48)

        readonly property var content: {
            const name = root.drive ? root.drive.name : ""
            const isNative = root.drive && root.drive.access === "native"
            switch (root.shownState) {
            case "notOpen":
                return { symbol: "externaldrive.badge.xmark",
                         title: qsTranslate("Tarsel", "%1 isn't open").arg(name),
                         message: isNative ? qsTranslate("Tarsel", "Plug it in again to see its files.")
                                         : qsTranslate("Tarsel", "Turn on Read & Write to open it, or plug it in again."),
                         button: !isNative }
            case "cannotOpen":
                return { symbol: "exclamationmark.lock", title: qsTranslate("Tarsel", "Can't open this folder"),
                         message: root.model.loadError, button: false }
            case "noMatch":
                return { symbol: "magnifyingglass",
                         title: qsTranslate("Tarsel", "Nothing matches “%1”").arg(root.model.query),
                         message: root.model.searchWholeDrive ? ""
                                  : root.hasRoot ? qsTranslate("Tarsel", "Try searching all of %1.").arg(root.model.root.title)
                                                 : qsTranslate("Tarsel", "Try searching all of the drive."),
                         button: false }
            case "empty":
                return { symbol: "folder", title: qsTranslate("Tarsel", "This folder is empty"),
                         message: root.model.isWritable ? qsTranslate("Tarsel", "Drop files here to copy them in.") : "",
                         button: false }
            }
            return { symbol: "", title: "", message: "", button: false }
        }

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: block.content.symbol
            size: 30
            color: Theme.accent
        }
        Text {
            objectName: "stateTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: block.content.title
            textFormat: Text.PlainText
            font: Theme.systemFont(15, Font.DemiBold)
            color: Theme.text
        }
        Text {
            objectName: "stateMessage"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: block.content.message
            textFormat: Text.PlainText
            font: Theme.systemFont(12.5)
            color: Theme.textSecondary
        }
        PrimaryButtonStyle {
            objectName: "stateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: block.content.button
            compact: true
            text: qsTranslate("Tarsel", "Turn on Read & Write")
            onClicked: if (root.turnOnWriteAccess) root.turnOnWriteAccess()
        }
    }
}
