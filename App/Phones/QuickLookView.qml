import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Phones

// The viewer's preview of a file that is neither a photo nor a video: the thumbnailers'
// picture, else the start of a text file in a scrolling page, else the type's icon with the
// file's name, kind and size. A spinner while the preview is made.
Item {
    id: root
    property url url
    readonly property alias preview: preview

    QuickLookPreview {
        id: preview
        objectName: "quickLookPicture"
        anchors.fill: parent
        url: root.url
        visible: mode === "picture"
    }
    Spinner {
        anchors.centerIn: parent
        visible: preview.mode === "loading"
        size: 20
    }
    Rectangle {
        objectName: "quickLookText"
        visible: preview.mode === "text"
        anchors.centerIn: parent
        width: Math.min(parent.width, 760)
        height: parent.height
        radius: 8
        color: Theme.panel
        ScrollView {
            anchors.fill: parent
            anchors.margins: 16
            clip: true
            TextArea {
                objectName: "quickLookTextArea"
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: preview.mode === "text" ? preview.text : ""
                color: Theme.text
                font.family: "monospace"
                font.pointSize: 11
                background: null
            }
        }
    }
    Column {
        objectName: "quickLookIcon"
        visible: preview.mode === "icon"
        anchors.centerIn: parent
        spacing: 6
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128; height: 128
            sourceSize: Qt.size(128, 128)
            source: preview.mode === "icon" ? preview.iconSource : ""
            cache: false
        }
        Text {
            objectName: "quickLookName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: preview.name
            color: "white"; font: Theme.systemFont(14, Font.DemiBold); textFormat: Text.PlainText
        }
        Text {
            objectName: "quickLookFacts"
            anchors.horizontalCenter: parent.horizontalCenter
            text: [preview.kindText, preview.sizeText].filter(part => part !== "").join(" · ")
            color: Qt.rgba(1, 1, 1, 0.6); font: Theme.systemFont(12, Font.Normal); textFormat: Text.PlainText
        }
    }
}
