import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Tools

// Removes the hidden files macOS leaves on a drive: what it removes, the scan, what was found in
// its groups, the removal and its tally, and the eject that sends the drive on its way.
ToolSheet {
    id: root

    property var drive            // the Drive the tool was opened for (a copy)
    property var drives           // the DriveListViewModel
    readonly property alias cleanup: cleanup
    readonly property bool running: cleanup.phase === "scanning" || cleanup.phase === "removing"
    readonly property bool found: cleanup.phase === "scanned" && cleanup.groups.length > 0
    readonly property bool nothing: cleanup.phase === "scanned" && cleanup.groups.length === 0
    signal closeRequested()

    symbol: "sparkles"
    title: qsTranslate("Tarsel", "Clean up Mac files")

    MacFileCleanup { id: cleanup }
    Component.onDestruction: cleanup.stop()

    function bytes(count) { return ToolRules.byteCountText(root.drives, count) }
    // Closes the sheet, then ejects the drive (the drive list reports how that went).
    function eject() {
        const name = root.facts.bsdName
        const list = root.drives
        root.closeRequested()
        list.eject(name, false)
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        ResultBlock {
            objectName: "intro"
            visible: cleanup.phase === "idle"
            Layout.fillWidth: true
            body: qsTranslate("Tarsel", "macOS leaves hidden files on the drives it uses: a “._” file next to many of your files, a “.DS_Store” file in folders, and its search index and logs at the top of the drive. Windows PCs, TVs and car stereos show them as extra files. Tarsel finds them and removes only those. Your own files are never touched.")
        }

        ColumnLayout {
            objectName: "scanning"
            visible: cleanup.phase === "scanning"
            spacing: 10
            StepRow { text: qsTranslate("Tarsel", "Looking through the drive…") }
            CountingText {
                objectName: "itemsSeen"
                count: cleanup.itemsSeen
                text: qsTranslate("Tarsel", "%1 items checked").arg(shownCount)
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }

        ResultBlock {
            objectName: "nothingFound"
            visible: root.nothing
            Layout.fillWidth: true
            color: Theme.green
            title: qsTranslate("Tarsel", "Nothing to clean")
            body: qsTranslate("Tarsel", "There are no Mac files on %1.").arg(root.facts.name || "")
        }

        ColumnLayout {
            objectName: "foundBlock"
            visible: root.found
            Layout.fillWidth: true
            spacing: 12
            Text {
                text: qsTranslate("Tarsel", "Found on %1").arg(root.facts.name || "")
                font: Theme.subheadlineFont
                color: Theme.text
                textFormat: Text.PlainText
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: groupColumn.implicitHeight
                ContinuousRectangle { anchors.fill: parent; radius: 14; color: Theme.sunken }
                Column {
                    id: groupColumn
                    width: parent.width
                    Repeater {
                        model: cleanup.groups
                        Column {
                            required property var modelData
                            required property int index
                            width: groupColumn.width
                            HairLine { width: parent.width; visible: index > 0 }
                            RowLayout {
                                objectName: "group_" + modelData.kind
                                readonly property bool isTrash: modelData.kind === "trash"
                                x: 12
                                width: parent.width - 24
                                height: implicitHeight + 24
                                spacing: 10
                                opacity: isTrash && !cleanup.includeTrash ? 0.7 : 1
                                CheckBox {
                                    objectName: "includeTrash"
                                    visible: parent.isTrash
                                    checked: cleanup.includeTrash
                                    onToggled: cleanup.includeTrash = checked
                                    Accessible.name: qsTranslate("Tarsel", "Empty this drive's Trash too")
                                    Layout.alignment: Qt.AlignTop
                                }
                                Symbol {
                                    visible: !parent.isTrash
                                    name: "checkmark.circle.fill"
                                    size: 14
                                    color: Theme.accent
                                    Layout.alignment: Qt.AlignTop
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Text {
                                        textFormat: Text.PlainText
                                        objectName: "groupTitle"
                                        text: ({ appleDouble: qsTranslate("Tarsel", "“._” files"),
                                                 dsStore: qsTranslate("Tarsel", "“.DS_Store” files"),
                                                 system: qsTranslate("Tarsel", "macOS index and logs"),
                                                 trash: qsTranslate("Tarsel", "This drive's Trash") })[modelData.kind]
                                        font: Theme.systemFont(13.5, Font.DemiBold)
                                        color: Theme.text
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        objectName: "groupDetail"
                                        Layout.fillWidth: true
                                        readonly property bool one: modelData.count === 1
                                        text: {
                                            switch (modelData.kind) {
                                            case "appleDouble": return one ? qsTranslate("Tarsel", "1 hidden file that holds Mac-only details of your files")
                                                                           : qsTranslate("Tarsel", "%1 hidden files that hold Mac-only details of your files").arg(modelData.count)
                                            case "dsStore": return one ? qsTranslate("Tarsel", "1 file that remembers how a Mac showed a folder")
                                                                       : qsTranslate("Tarsel", "%1 files that remember how a Mac showed a folder").arg(modelData.count)
                                            case "system": return one ? qsTranslate("Tarsel", "1 folder where macOS keeps its search index and change log")
                                                                      : qsTranslate("Tarsel", "%1 folders where macOS keeps its search index and change log").arg(modelData.count)
                                            }
                                            return qsTranslate("Tarsel", "Files moved to the Trash from this drive. Tick to empty it too.")
                                        }
                                        font: Theme.footnoteFont
                                        color: Theme.textSecondary
                                        wrapMode: Text.WordWrap
                                    }
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    objectName: "groupBytes"
                                    Layout.minimumWidth: implicitWidth
                                    text: root.bytes(modelData.bytes)
                                    font: Theme.namedFont("JetBrainsMono-Medium", 12)
                                    color: Theme.textSecondary
                                    Layout.alignment: Qt.AlignTop
                                }
                            }
                        }
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "tagsNote"
                visible: cleanup.groups.some(g => g.kind === "appleDouble")
                Layout.fillWidth: true
                text: qsTranslate("Tarsel", "Mac-only details kept in “._” files, such as tags set on a Mac, are lost on this drive. The files themselves stay as they are.")
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }

        ColumnLayout {
            objectName: "removingBlock"
            visible: cleanup.phase === "removing"
            Layout.fillWidth: true
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: qsTranslate("Tarsel", "Removing"); font: Theme.subheadlineFont; color: Theme.text }
                Item { Layout.fillWidth: true }
                CountingText {
                    objectName: "removedCount"
                    count: cleanup.done
                    text: qsTranslate("Tarsel", "%1 of %2").arg(shownCount).arg(cleanup.total)
                    font: Theme.namedFont("JetBrainsMono-SemiBold", 13)
                    color: Theme.text
                }
            }
            UsageBar {
                Layout.fillWidth: true
                implicitHeight: 8
                fraction: cleanup.total >= 1 ? cleanup.done / cleanup.total : 0
                writable: true
            }
            Text {
                textFormat: Text.PlainText
                text: qsTranslate("Tarsel", "Keep the drive connected until this finishes.")
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }

        ColumnLayout {
            objectName: "finishedBlock"
            visible: cleanup.phase === "finished"
            Layout.fillWidth: true
            spacing: 12
            ResultBlock {
                objectName: "tally"
                readonly property var removal: cleanup.removal
                readonly property bool partly: (removal.failed || 0) > 0
                Layout.fillWidth: true
                color: partly ? Theme.amber : Theme.green
                title: partly ? qsTranslate("Tarsel", "Partly cleaned up") : qsTranslate("Tarsel", "Cleaned up")
                body: partly
                      ? qsTranslate("Tarsel", "Removed %1 items. %2 couldn't be removed: %3").arg(removal.removed).arg(removal.failed).arg(removal.firstError || "")
                      : (removal.removed === 1 ? qsTranslate("Tarsel", "Removed 1 item (%1).").arg(root.bytes(removal.bytes || 0))
                                               : qsTranslate("Tarsel", "Removed %1 items (%2).").arg(removal.removed).arg(root.bytes(removal.bytes || 0)))
            }
            ResultBlock {
                Layout.fillWidth: true
                body: qsTranslate("Tarsel", "macOS adds its index and log folders back while the drive is connected to a Mac. Eject it now to take it to a Windows PC, TV or car.")
            }
        }
    }

    buttons: [
        PrimaryButtonStyle {
            objectName: "scanButton"
            visible: cleanup.phase === "idle"
            compact: true
            text: qsTranslate("Tarsel", "Scan")
            onClicked: cleanup.scan(root.drive)
        },
        PrimaryButtonStyle {
            objectName: "removeButton"
            visible: root.found
            compact: true
            enabled: cleanup.removableCount > 0
            text: cleanup.removableCount === 1 ? qsTranslate("Tarsel", "Remove 1 item")
                                               : qsTranslate("Tarsel", "Remove %1 items").arg(cleanup.removableCount)
            onClicked: cleanup.remove()
        },
        SecondaryButtonStyle {
            objectName: "scanAgainButton"
            visible: root.nothing || cleanup.phase === "failed"
            compact: true
            tint: Theme.text
            text: qsTranslate("Tarsel", "Scan again")
            onClicked: cleanup.scan(root.drive)
        },
        PrimaryButtonStyle {
            objectName: "ejectButton"
            visible: cleanup.phase === "finished"
            compact: true
            text: qsTranslate("Tarsel", "Eject")
            onClicked: root.eject()
        },
        Item { Layout.fillWidth: true },
        SecondaryButtonStyle {
            objectName: "stopButton"
            visible: cleanup.phase === "scanning"
            compact: true
            tint: Theme.text
            text: qsTranslate("Tarsel", "Stop")
            onClicked: cleanup.stop()
        },
        SecondaryButtonStyle {
            objectName: "cancelButton"
            visible: cleanup.phase === "idle" || root.found
            compact: true
            tint: Theme.text
            text: qsTranslate("Tarsel", "Cancel")
            onClicked: root.closeRequested()
        },
        PrimaryButtonStyle {
            objectName: "doneButton"
            visible: root.nothing || cleanup.phase === "failed"
            compact: true
            text: qsTranslate("Tarsel", "Done")
            onClicked: root.closeRequested()
        },
        SecondaryButtonStyle {
            objectName: "finishedDoneButton"
            visible: cleanup.phase === "finished"
            compact: true
            tint: Theme.text
            text: qsTranslate("Tarsel", "Done")
            onClicked: root.closeRequested()
        }
    ]

    Shortcut {
        sequence: "Escape"
        enabled: cleanup.phase !== "removing"
        onActivated: cleanup.phase === "scanning" ? cleanup.stop() : root.closeRequested()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: cleanup.phase === "idle" || root.nothing || cleanup.phase === "failed" || cleanup.phase === "finished"
        onActivated: {
            if (cleanup.phase === "idle") cleanup.scan(root.drive)
            else if (cleanup.phase === "finished") root.eject()
            else root.closeRequested()
        }
    }
}
