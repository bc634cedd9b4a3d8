import QtQuick

// A drive list for the views' scenes, with the drive list's QML face: the drives as the maps it
// gives (bsdName, key, access, displayedAccess, isSwitching, isEjecting, isBusy...), the error
// shown, and every call the views make, drives named by BSD name.
QtObject {
    property var drives: []
    property var presentedError: ({})
    property var calls: []

    function lockReasonName(setupComplete, finishingUpdate, restartNeeded) {
        if (restartNeeded) return "restartNeeded"
        if (!setupComplete) return finishingUpdate ? "finishingUpdate" : "setupIncomplete"
        return ""
    }
    // The entry with the same key and BSD name, else the only one with the same key.
    function currentDrive(matching) {
        const sameKey = drives.filter(drive => drive.key === matching.key)
        return sameKey.find(drive => drive.bsdName === matching.bsdName)
            || (sameKey.length === 1 ? sameKey[0] : null)
    }
    function setWriteAccess(enabling, bsdName, force) {
        calls = calls.concat(["switch " + bsdName + " " + enabling + (force ? " force" : "")])
    }
    function eject(bsdName, force) {
        calls = calls.concat(["eject " + bsdName + (force ? " force" : "")])
    }
    function ejectAll() { calls = calls.concat(["ejectAll"]) }
    function dismissError() { presentedError = ({}) }
}
