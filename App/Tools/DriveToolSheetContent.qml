import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Tools

// The sheet of the drive tool the navigation holds, as a modal popup over the window; a run in
// progress keeps it open. Closing it clears the navigation's tool.
Popup {
    id: root

    property var navigation
    property var drives
    property var helper
    property var fileSystem
    readonly property string kind: navigation ? navigation.driveToolKind : ""
    readonly property Item sheet: loader.item
    readonly property bool running: sheet !== null && sheet.running === true

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 0
    visible: kind !== "" && loader.item !== null
    closePolicy: running ? Popup.NoAutoClose : Popup.CloseOnPressOutside
    onClosed: if (navigation && navigation.driveToolKind !== "") navigation.dismissDriveTool()
    background: Rectangle { color: Theme.panel; radius: 14 }

    contentItem: Loader {
        id: loader
        focus: true
        sourceComponent: ({ check: checkSheet, format: formatSheet, speed: speedSheet,
                            health: healthSheet, cleanup: cleanupSheet })[root.kind] || null
    }

    Component {
        id: checkSheet
        CheckRepairSheet {
            objectName: "checkSheet"
            drive: root.navigation.driveToolDrive
            facts: root.navigation.driveToolFacts
            drives: root.drives
            helper: root.helper
            onCloseRequested: root.close()
        }
    }
    Component {
        id: speedSheet
        SpeedTestSheet {
            objectName: "speedSheet"
            drive: root.navigation.driveToolDrive
            facts: root.navigation.driveToolFacts
            drives: root.drives
            onCloseRequested: root.close()
        }
    }
    Component {
        id: healthSheet
        HealthSheet {
            objectName: "healthSheet"
            drive: root.navigation.driveToolDrive
            facts: root.navigation.driveToolFacts
            helper: root.helper
            onCloseRequested: root.close()
        }
    }
    Component {
        id: cleanupSheet
        CleanupSheet {
            objectName: "cleanupSheet"
            drive: root.navigation.driveToolDrive
            facts: root.navigation.driveToolFacts
            drives: root.drives
            onCloseRequested: root.close()
        }
    }
    Component {
        id: formatSheet
        FormatSheet {
            objectName: "formatSheet"
            drive: root.navigation.driveToolDrive
            facts: root.navigation.driveToolFacts
            drives: root.drives
            helper: root.helper
            fileSystem: root.fileSystem
            onCloseRequested: root.close()
        }
    }
}
