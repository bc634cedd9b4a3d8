import QtQuick
import Tarsel.Files.Views

// A phone's photos alone, or side by side with a folder.
Row {
    id: root

    property QtObject navigation
    readonly property bool sideBySide: navigation ? navigation.showsSideBySide : false

    spacing: 2
    IconButton {
        objectName: "phoneJustMedia"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "square.grid.2x2"
        help: qsTranslate("Tarsel", "Just the photos and videos")
        isOn: !root.sideBySide
        run: () => { if (root.navigation) root.navigation.showsSideBySide = false }
    }
    IconButton {
        objectName: "phoneSideBySide"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "rectangle.split.2x1"
        help: qsTranslate("Tarsel", "Side by side: a folder next to the phone, to drag photos into (%1)").arg(PaneTexts.keyText("Ctrl+\\"))
        isOn: root.sideBySide
        run: () => { if (root.navigation) root.navigation.showsSideBySide = true }
    }
}
