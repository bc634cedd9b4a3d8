import QtQuick
import Tarsel.Files
import Tarsel.Files.Views

// List, icons or side by side. The list and icons buttons leave side by side.
Row {
    id: root

    property QtObject navigation
    readonly property bool sideBySide: navigation ? navigation.showsSideBySide : false

    spacing: 2
    IconButton {
        objectName: "viewAsList"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "list.bullet"
        help: qsTranslate("Tarsel", "View as list (Ctrl+1)")
        isOn: !root.sideBySide && FilePreferences.mode === "list"
        run: () => { FilePreferences.mode = "list"; if (root.navigation) root.navigation.showsSideBySide = false }
    }
    IconButton {
        objectName: "viewAsIcons"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "square.grid.2x2"
        help: qsTranslate("Tarsel", "View as icons (Ctrl+2)")
        isOn: !root.sideBySide && FilePreferences.mode === "icons"
        run: () => { FilePreferences.mode = "icons"; if (root.navigation) root.navigation.showsSideBySide = false }
    }
    IconButton {
        objectName: "viewSideBySide"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "rectangle.split.2x1"
        help: qsTranslate("Tarsel", "Side by side: two folders next to each other, to copy between them (%1)").arg(PaneTexts.keyText("Ctrl+\\"))
        isOn: root.sideBySide
        run: () => { if (root.navigation) root.navigation.showsSideBySide = true }
    }
}
