import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// The bar over the browser: back, forward, the breadcrumbs, Paste while files are copied and the
// folder may be written, and New Folder. `showsTabs` leaves room for a drive's tabs.
Item {
    id: root
    objectName: "pathBar"

    property QtObject model
    property bool showsTabs: false

    implicitHeight: 46

    Row {
        id: row
        x: 12
        width: parent.width - 24
        height: parent.height
        spacing: 6

        Item {
            visible: root.showsTabs
            width: 168
            height: 32
            anchors.verticalCenter: parent.verticalCenter
        }
        IconButton {
            objectName: "back"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.left"
            help: qsTranslate("Tarsel", "Back (Ctrl+[)")
            enabled: root.model !== null && root.model.canGoBack
            run: () => root.model.goBack()
        }
        IconButton {
            objectName: "forward"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.right"
            help: qsTranslate("Tarsel", "Forward (Ctrl+])")
            enabled: root.model !== null && root.model.canGoForward
            run: () => root.model.goForward()
        }
        Crumbs {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - x - (paste.visible ? paste.width + 6 : 0) - newFolder.width - 6
            height: 30
            model: root.model
        }
        PrimaryButtonStyle {
            id: paste
            objectName: "paste"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model !== null && root.model.canPaste
            compact: true
            text: qsTranslate("Tarsel", "Paste")
            Accessible.name: text
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("Tarsel", "Paste the copied files here (Ctrl+V)")
            onClicked: root.model.paste(false)
            Row {
                spacing: 6
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "doc.on.clipboard"
                    size: 12.5
                    color: "#1C1C1E"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: paste.text
                    textFormat: Text.PlainText
                    font: Theme.systemFont(12.5, Font.Bold)
                    color: "#1C1C1E"
                    Accessible.ignored: true
                }
            }
        }
        IconButton {
            id: newFolder
            objectName: "newFolder"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "folder.badge.plus"
            help: qsTranslate("Tarsel", "New Folder (Ctrl+Shift+N)")
            enabled: root.model !== null && root.model.isWritable && root.model.folder.toString() !== ""
            run: () => root.model.newFolder()
        }
    }
}
