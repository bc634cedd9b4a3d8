import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files.Views
import Tarsel.Phones

// The media viewer's controls in the title band while it is open: for a phone item the "Select"
// pick, for a file "Open in its app" and "Show in File Manager", and always the close button.
Row {
    id: root
    objectName: "viewerToolbar"
    spacing: 8

    HeaderPillStyle {
        id: pick
        objectName: "viewerPick"
        visible: ViewerActions.hasCurrent && ViewerActions.isPhone
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.CheckBox
        Accessible.name: qsTranslate("Tarsel", "Select")
        Accessible.checked: ViewerActions.picked
        ToolTip.visible: hovered
        ToolTip.text: qsTranslate("Tarsel", "Pick this one for copying")
        ToolTip.delay: 600
        onClicked: ViewerActions.togglePick()
        Row {
            spacing: 7
            Symbol {
                objectName: "pickMark"
                anchors.verticalCenter: parent.verticalCenter
                name: ViewerActions.picked ? "checkmark.square.fill" : "square"
                size: 15
                color: ViewerActions.picked ? Theme.accent : Theme.textSecondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(46, implicitWidth)
                text: qsTranslate("Tarsel", "Select")
                textFormat: Text.PlainText
                font: Theme.systemFont(13.5, Font.DemiBold)
                color: Theme.text
                Accessible.ignored: true
            }
        }
    }
    IconButton {
        objectName: "viewerOpen"
        visible: ViewerActions.hasCurrent && !ViewerActions.isPhone
        anchors.verticalCenter: parent.verticalCenter
        symbol: "arrow.up.forward.app"
        help: qsTranslate("Tarsel", "Open in its app")
        run: () => ViewerActions.openInApp()
    }
    IconButton {
        objectName: "viewerReveal"
        visible: ViewerActions.hasCurrent && !ViewerActions.isPhone
        anchors.verticalCenter: parent.verticalCenter
        symbol: "folder"
        help: qsTranslate("Tarsel", "Show in File Manager")
        run: () => ViewerActions.showInFileManager()
    }
    IconButton {
        objectName: "viewerClose"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "xmark"
        help: qsTranslate("Tarsel", "Close (Space or Esc)")
        run: () => ViewerActions.close()
    }
}
