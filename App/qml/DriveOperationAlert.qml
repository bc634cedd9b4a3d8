import QtQuick
import Tarsel.Design

// The alert of a failed drive operation: its message, recovery and details; "Force Eject" or
// "Force" where the operation can be forced.
AlertPanel {
    id: root
    property QtObject drives
    readonly property var error: drives.presentedError

    visible: error.message !== undefined
    title: error.message || ""
    message: [error.recovery, error.detail !== undefined ? qsTranslate("Tarsel", "Details: ") + error.detail : undefined]
        .filter(part => part !== undefined).join("\n\n")
    buttons: error.canForce
        ? [{ title: error.operation === "eject" ? qsTranslate("Tarsel", "Force Eject") : qsTranslate("Tarsel", "Force"), role: "destructive" },
           { title: qsTranslate("Tarsel", "Cancel"), role: "cancel" }]
        : [{ title: qsTranslate("Tarsel", "OK"), role: "none" }]
    onChosen: index => {
        const shown = error
        drives.dismissError()
        if (index === 0 && shown.canForce)
            force(shown)
    }

    // The error's drive as it is listed now (by its key; its BSD name tells twins apart).
    function force(shown) {
        const drive = drives.currentDrive(shown)
        if (!drive || drive.access === "native")
            return
        if (shown.operation === "eject")
            drives.eject(drive.bsdName, true)
        else
            drives.setWriteAccess(shown.enabling, drive.bsdName, true)
    }
}
