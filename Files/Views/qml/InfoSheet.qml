import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files.Views

// Get Info of one item: its icon or thumbnail, name and kind; size (a folder's measured, and the
// walk stopped when the sheet closes), where, dates and path; Show in File Manager and Done.
Dialog {
    id: sheet
    objectName: "infoSheet"

    property var item: ({})      // the browser's infoItem map
    property string location
    readonly property bool isFolder: !!item.isFolder
    signal done()

    modal: true
    width: 440
    padding: 24
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    background: ContinuousRectangle { radius: 12; color: Theme.card }

    onClosed: { measure.stop(); done() }

    FolderMeasure {
        id: measure
        url: sheet.visible && sheet.isFolder ? sheet.item.url : ""
    }

    contentItem: Column {
        spacing: 16
        Keys.onReturnPressed: sheet.close()
        Keys.onEnterPressed: sheet.close()
        focus: true

        Row {
            spacing: 14
            Item {
                width: 56
                height: 56
                Symbol {
                    anchors.centerIn: parent
                    visible: sheet.isFolder
                    name: "folder.fill"
                    size: 40
                    color: Theme.accent
                }
                Image {
                    anchors.fill: parent
                    visible: !sheet.isFolder && !thumbnail.shown
                    source: sheet.isFolder || !sheet.item.url ? ""
                            : "image://tarsel-icon/" + encodeURIComponent(sheet.item.contentType || "")
                    sourceSize: Qt.size(112, 112)
                    fillMode: Image.PreserveAspectFit
                }
                Image {
                    id: thumbnail
                    readonly property bool shown: status === Image.Ready && implicitWidth > 1
                    anchors.fill: parent
                    visible: shown
                    cache: false
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                    source: !sheet.isFolder && sheet.item.url ? FileViews.thumbnailSource(sheet.item.url, 120) : ""
                }
            }
            Column {
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 440 - 48 - 56 - 14
                TextEdit {
                    objectName: "infoName"
                    width: parent.width
                    text: sheet.item.name || ""
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font: Theme.systemFont(17, Font.Bold)
                    color: Theme.text
                }
                Text {
                    text: sheet.item.kind || ""
                    textFormat: Text.PlainText
                    font: Theme.systemFont(12.5)
                    color: Theme.textSecondary
                }
            }
        }

        Column {
            spacing: 9
            width: 392
            Repeater {
                model: [
                    { label: qsTranslate("Tarsel", "Size"), name: "size" },
                    { label: qsTranslate("Tarsel", "Where"), name: "where" },
                    { label: qsTranslate("Tarsel", "Created"), name: "created" },
                    { label: qsTranslate("Tarsel", "Modified"), name: "modified" },
                    { label: qsTranslate("Tarsel", "Path"), name: "path" },
                ]
                delegate: Row {
                    required property var modelData
                    spacing: 16
                    Text {
                        width: 70
                        text: modelData.label
                        textFormat: Text.PlainText
                        font: Theme.systemFont(12.5)
                        color: Theme.textSecondary
                    }
                    TextEdit {
                        objectName: "info_" + modelData.name
                        width: 392 - 86
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: modelData.name === "path" ? TextEdit.WrapAnywhere : TextEdit.NoWrap
                        clip: true
                        text: modelData.name === "size"
                              ? (sheet.isFolder ? measure.text : PaneTexts.sizeText(sheet.item))
                              : modelData.name === "where" ? sheet.location
                              : modelData.name === "created" ? PaneTexts.dateText(sheet.item.created)
                              : modelData.name === "modified" ? PaneTexts.dateText(sheet.item.modified)
                              : (sheet.item.url ? PaneTexts.path(sheet.item.url) : "")
                        font: modelData.name === "path" ? Theme.namedFont("JetBrainsMono-Medium", 11.5)
                                                        : Theme.systemFont(12.5)
                        color: Theme.text
                    }
                }
            }
        }
        Item {
            width: 392
            height: doneButton.implicitHeight
            SecondaryButtonStyle {
                objectName: "showInFileManager"
                compact: true
                text: qsTranslate("Tarsel", "Show in File Manager")
                onClicked: PaneTexts.reveal(sheet.item.url)
            }
            PrimaryButtonStyle {
                id: doneButton
                objectName: "done"
                anchors.right: parent.right
                compact: true
                text: qsTranslate("Tarsel", "Done")
                onClicked: sheet.close()
            }
        }
    }
}
