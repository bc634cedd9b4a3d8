import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Tools

// Checks the drive's file system and repairs it: what a check does, the step in progress, the
// result, the tool's output and, after a run that asked for the password, the helper tip.
ToolSheet {
    id: root

    property var drive            // the Drive the tool was opened for (a copy)
    property var drives           // the DriveListViewModel
    property var helper           // the HelperManager
    readonly property alias task: task
    readonly property bool running: task.phase === "running"
    readonly property bool isNative: facts.access === "native"
    readonly property bool helperOn: { if (helper) helper.state; return ToolRules.helperEnabled(helper) }
    readonly property bool showsHelperTip: task.askedForPassword && !running && !helperOn
    readonly property bool doneShown: (task.phase === "finished" && task.outcome !== "problemsFound")
                                      || task.phase === "failed"
    signal closeRequested()

    symbol: "stethoscope"
    title: qsTranslate("Tarsel", "Check & repair")

    DiskMaintenanceTask { id: task }

    function start(repair) { task.check(root.drive, repair, root.drives, root.helper) }

    ColumnLayout {
        width: parent.width
        spacing: 14

        ResultBlock {
            objectName: "idleText"
            visible: task.phase === "idle"
            Layout.fillWidth: true
            body: root.isNative
                  ? qsTranslate("Tarsel", "The system checks the drive's %1 file system (it's unmounted for a moment). If it finds problems, it can repair them.").arg(root.facts.format || "")
                  : qsTranslate("Tarsel", "Tarsel checks the drive's NTFS structure without changing anything (it's unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector.")
        }
        StepRow {
            objectName: "stepRow"
            visible: root.running
            text: task.stepText
        }
        ResultBlock {
            objectName: "result"
            readonly property var shown: {
                const name = root.facts.name || ""
                if (task.phase === "failed")
                    return { color: Theme.red, title: qsTranslate("Tarsel", "Couldn't finish"), body: task.message }
                switch (task.outcome) {
                case "clean":
                    return { color: Theme.green, title: qsTranslate("Tarsel", "No problems found"),
                             body: qsTranslate("Tarsel", "The file system on %1 is in order.").arg(name) }
                case "problemsFound":
                    return { color: Theme.amber, title: qsTranslate("Tarsel", "Problems found"),
                             body: qsTranslate("Tarsel", "A repair can fix them. Nothing has been changed yet. If the drive holds files you can't replace, copy them off first.") }
                case "repaired":
                    return { color: Theme.green, title: qsTranslate("Tarsel", "Repaired"),
                             body: root.isNative ? qsTranslate("Tarsel", "The system repaired the file system.")
                                               : qsTranslate("Tarsel", "The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.") }
                case "hibernated":
                    return { color: Theme.amber, title: qsTranslate("Tarsel", "Windows is paused on this drive"),
                             body: qsTranslate("Tarsel", "Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile.") }
                }
                return null
            }
            visible: shown !== null
            Layout.fillWidth: true
            color: shown ? shown.color : Theme.green
            title: shown ? shown.title : ""
            body: shown ? shown.body : ""
        }
        ToolOutput {
            objectName: "output"
            visible: task.lineCount > 0
            Layout.fillWidth: true
            lines: task.lines
        }
        HelperTip {
            objectName: "helperTip"
            visible: root.showsHelperTip
            Layout.fillWidth: true
            helper: root.helper
        }
    }

    buttons: [
        PrimaryButtonStyle {
            objectName: "checkButton"
            visible: task.phase === "idle"
            compact: true
            text: qsTranslate("Tarsel", "Check")
            onClicked: root.start(false)
        },
        PrimaryButtonStyle {
            objectName: "repairButton"
            visible: task.outcome === "problemsFound"
            compact: true
            text: qsTranslate("Tarsel", "Repair")
            onClicked: root.start(true)
        },
        SecondaryButtonStyle {
            objectName: "checkAgainButton"
            visible: root.doneShown
            compact: true
            tint: Theme.text
            text: qsTranslate("Tarsel", "Check again")
            onClicked: root.start(false)
        },
        Item { Layout.fillWidth: true; visible: !root.running },
        SecondaryButtonStyle {
            objectName: "cancelButton"
            visible: task.phase === "idle" || task.outcome === "problemsFound"
            compact: true
            tint: Theme.text
            text: task.phase === "idle" ? qsTranslate("Tarsel", "Cancel") : qsTranslate("Tarsel", "Not now")
            onClicked: root.closeRequested()
        },
        PrimaryButtonStyle {
            objectName: "doneButton"
            visible: root.doneShown
            compact: true
            text: qsTranslate("Tarsel", "Done")
            onClicked: root.closeRequested()
        }
    ]

    // Escape closes the sheet unless a run is in progress; Return presses Done.
    Shortcut { sequence: "Escape"; enabled: !root.running; onActivated: root.closeRequested() }
    Shortcut { sequences: ["Return", "Enter"]; enabled: root.doneShown; onActivated: root.closeRequested() }
}
