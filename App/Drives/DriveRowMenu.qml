import QtQuick
import QtQuick.Controls.Basic
import Tarsel.Design
import Tarsel.Drives

// The drive row's menu: Show in File Manager (mounted drives), Eject (not while the drive is
// busy or its disk is under maintenance) and Copy Device Identifier.
DesignMenu {
    id: root

    property var drives // the DriveListViewModel
    property var drive  // the row's drive map

    DesignMenuItem {
        objectName: "showInFileManager"
        text: qsTranslate("Tarsel", "Show in File Manager")
        enabled: root.drive.mountPoint !== undefined
        onTriggered: DriveRules.showInFileManager(root.drive.mountPoint)
    }
    DesignMenuItem {
        objectName: "eject"
        text: qsTranslate("Tarsel", "Eject")
        enabled: !root.drive.isBusy
        onTriggered: root.drives.eject(root.drive.bsdName, false)
    }
    DesignMenuSeparator {}
    DesignMenuItem {
        objectName: "copyIdentifier"
        text: qsTranslate("Tarsel", "Copy Device Identifier")
        onTriggered: DriveRules.copyText(root.drive.deviceNode)
    }
}
