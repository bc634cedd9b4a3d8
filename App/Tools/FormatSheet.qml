import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Tools

// Erases the drive (or only its volume) with a new file system: the name, the format, the scope
// when the disk holds other partitions, and the confirmation; then the steps, the output and the
// result.
ToolSheet {
    id: root

    property var drive            // the Drive the tool was opened for (a copy)
    property var drives           // the DriveListViewModel
    property var helper           // the HelperManager
    property var fileSystem       // the FileSystemExtensionStatus
    readonly property alias task: task

    // The form.
    property string format: "ntfs"
    property string name: ""
    property bool wholeDisk: true
    property bool understood: false
    // A wider scope needs its own confirmation.
    onWholeDiskChanged: understood = false

    readonly property var others: task.otherPartitions
    readonly property bool ntfsBlocked: {
        if (fileSystem) fileSystem.kind
        return format === "ntfs" && !ToolRules.extensionEnabled(fileSystem)
    }
    readonly property string nameHint: ToolRules.nameHint(format, name)
    readonly property bool running: task.phase === "running"
    readonly property bool helperOn: { if (helper) helper.state; return ToolRules.helperEnabled(helper) }
    readonly property string confirmation: wholeDisk && others.length > 0
        ? qsTranslate("Tarsel", "Erase everything on this drive, including %1. This can't be undone.")
              .arg(others.map(n => "“" + n + "”").join(", "))
        : qsTranslate("Tarsel", "Erase everything on “%1”. This can't be undone.").arg(facts.name || "")
    signal closeRequested()

    symbol: "eraser"
    title: qsTranslate("Tarsel", "Erase & format")

    DiskMaintenanceTask { id: task }
    Component.onCompleted: {
        if (name === "")
            name = facts.name || ""
        task.readDrive(drive)
    }

    function erase() {
        task.erase(root.drive, root.format, root.name, root.wholeDisk, root.drives, root.helper)
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        // The form.
        ColumnLayout {
            objectName: "form"
            visible: task.phase === "idle"
            Layout.fillWidth: true
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    text: qsTranslate("Tarsel", "NAME")
                    font: Theme.tracked(Theme.footnoteStrongFont, 0.7)
                    color: Theme.textSecondary
                }
                TextField {
                    id: nameField
                    objectName: "nameField"
                    Layout.fillWidth: true
                    placeholderText: qsTranslate("Tarsel", "Name")
                    text: root.name
                    onTextEdited: root.name = text
                }
                Text {
                    objectName: "nameHint"
                    visible: root.nameHint !== ""
                    Layout.fillWidth: true
                    text: root.nameHint
                    font: Theme.footnoteFont
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    text: qsTranslate("Tarsel", "FORMAT")
                    font: Theme.tracked(Theme.footnoteStrongFont, 0.7)
                    color: Theme.textSecondary
                }
                Repeater {
                    model: ToolRules.formats()
                    FormatOption {
                        required property var modelData
                        objectName: "format_" + modelData.raw
                        Layout.fillWidth: true
                        title: modelData.title
                        detail: modelData.detail
                        selected: root.format === modelData.raw
                        onClicked: root.format = modelData.raw
                    }
                }
                Text {
                    objectName: "ntfsNote"
                    visible: root.ntfsBlocked
                    Layout.fillWidth: true
                    text: qsTranslate("Tarsel", "Switch on the Tarsel File System first (Settings ▸ System) to format as NTFS.")
                    font: Theme.footnoteFont
                    color: Theme.amber
                    wrapMode: Text.WordWrap
                }
            }
            // The scope, when the disk holds other partitions.
            Row {
                objectName: "scope"
                visible: root.others.length > 0
                spacing: 0
                Accessible.name: qsTranslate("Tarsel", "Erase")
                Repeater {
                    model: [
                        { whole: true, label: qsTranslate("Tarsel", "The whole drive") },
                        { whole: false, label: qsTranslate("Tarsel", "Only “%1”").arg(root.facts.name || "") }
                    ]
                    AnyButtonStyle {
                        required property var modelData
                        objectName: modelData.whole ? "scopeWhole" : "scopeVolume"
                        primary: root.wholeDisk === modelData.whole
                        text: modelData.label
                        onClicked: root.wholeDisk = modelData.whole
                    }
                }
            }
            CheckBox {
                id: confirm
                objectName: "understood"
                Layout.fillWidth: true
                checked: root.understood
                onToggled: root.understood = checked
                // The box's own text places its indicator before the label (without one it
                // stands in the middle, over the label).
                text: root.confirmation
                contentItem: Text {
                    objectName: "confirmation"
                    leftPadding: confirm.indicator.width + confirm.spacing
                    text: confirm.text
                    font: Theme.captionFont
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                }
            }
        }

        // A run.
        ColumnLayout {
            objectName: "runningBlock"
            visible: root.running
            Layout.fillWidth: true
            spacing: 12
            StepRow { text: task.stepText }
            Text {
                text: qsTranslate("Tarsel", "Keep the drive connected until this finishes.")
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }

        // The result.
        ColumnLayout {
            objectName: "formattedBlock"
            visible: task.outcome === "formatted"
            Layout.fillWidth: true
            spacing: 8
            StatusHeading {
                color: Theme.green
                text: qsTranslate("Tarsel", "Formatted as %1").arg(ToolRules.formatTitle(root.format))
            }
            Text {
                objectName: "readyLine"
                Layout.fillWidth: true
                text: qsTranslate("Tarsel", "“%1” is empty and ready to use.").arg(task.writtenName)
                font: Theme.bodyFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
        }
        ResultBlock {
            objectName: "failedBlock"
            visible: task.phase === "failed"
            Layout.fillWidth: true
            color: Theme.red
            title: qsTranslate("Tarsel", "Couldn't finish")
            body: task.message
        }
        ToolOutput {
            objectName: "output"
            visible: task.lineCount > 0 && (root.running || task.phase === "failed")
            Layout.fillWidth: true
            lines: task.lines
        }
        HelperTip {
            objectName: "helperTip"
            visible: (task.outcome === "formatted" || task.phase === "failed") && task.askedForPassword && !root.helperOn
            Layout.fillWidth: true
            helper: root.helper
        }
    }

    buttons: [
        SecondaryButtonStyle {
            objectName: "cancelButton"
            visible: task.phase === "idle"
            compact: true
            tint: Theme.text
            text: qsTranslate("Tarsel", "Cancel")
            onClicked: root.closeRequested()
        },
        Item { Layout.fillWidth: true },
        DangerButtonStyle {
            objectName: "eraseButton"
            visible: task.phase === "idle"
            enabled: root.understood && !root.ntfsBlocked
            text: root.wholeDisk ? qsTranslate("Tarsel", "Erase drive") : qsTranslate("Tarsel", "Erase volume")
            onClicked: root.erase()
        },
        PrimaryButtonStyle {
            objectName: "doneButton"
            visible: task.phase === "finished" || task.phase === "failed"
            compact: true
            text: qsTranslate("Tarsel", "Done")
            onClicked: root.closeRequested()
        }
    ]

    Shortcut { sequence: "Escape"; enabled: !root.running; onActivated: root.closeRequested() }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: task.phase === "finished" || task.phase === "failed"
        onActivated: root.closeRequested()
    }
}
