import QtQuick

// A drive list for the views' scenes: the drives as maps, pending switches by BSD name, the
// ejecting drives, the error shown, and every call the views make.
QtObject {
    property var drives: []
    property var pending: ({})       // bsdName → the access a switch asks for
    property var ejectingDrives: []
    property var busy: []
    property var presentedError: ({})
    property var calls: []

    function lockReasonName(setupComplete, finishingUpdate, restartNeeded) {
        if (restartNeeded) return "restartNeeded"
        if (!setupComplete) return finishingUpdate ? "finishingUpdate" : "setupIncomplete"
        return ""
    }
    function displayedAccess(drive) { return pending[drive.bsdName] || drive.access }
    function isSwitching(drive) { return pending[drive.bsdName] !== undefined }
    function isBusy(drive) { return busy.indexOf(drive.bsdName) >= 0 }
    function currentDrive(matching) {
        return drives.find(drive => drive.bsdName === matching.bsdName) || null
    }
    function setWriteAccess(enabling, drive, force) {
        calls = calls.concat(["switch " + drive.bsdName + " " + enabling + (force ? " force" : "")])
    }
    function eject(drive, force) {
        calls = calls.concat(["eject " + drive.bsdName + (force ? " force" : "")])
    }
    function ejectAll() { calls = calls.concat(["ejectAll"]) }
    function dismissError() { presentedError = ({}) }
}
