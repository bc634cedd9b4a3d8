import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tarsel.Design
import Tarsel.Phones

// The shared media viewer over the whole window while it is open and shows an item: a dark
// backdrop (a click on it closes, also under the titles), the item's name and place in a block
// centred on the title band's line, the content large (the picture, the player, the preview of
// another file, or its thumbnail under a spinner or the failure box), and round side buttons to
// step, hidden at either end. Arrows step, Space and Escape close. The toolbar for the item is
// the title band's (ViewerToolbar).
Item {
    id: root
    objectName: "mediaViewerOverlay"

    property real titlebarCenter: 26
    readonly property QtObject viewer: content.viewer
    readonly property alias content: content
    readonly property bool showing: viewer.isOpen && viewer.hasCurrent
    readonly property string kind: viewer.currentKind

    visible: showing || opacity > 0
    opacity: showing ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
    focus: showing
    // The keys go to the screen while it shows; closing hands them back where they were.
    property Item focusBefore: null
    onShowingChanged: {
        if (showing) {
            focusBefore = Window.activeFocusItem
            forceActiveFocus()
        } else if (focusBefore) {
            focusBefore.forceActiveFocus()
            focusBefore = null
        }
    }

    MediaViewerContent { id: content }

    // What the content shows takes its own clicks: only the backdrop around it closes.
    component ClickStop: TapHandler { gesturePolicy: TapHandler.WithinBounds }
    // A picture of `size` fitted into its parent, centred: the part that takes clicks.
    component FittedArea: Item {
        property size size
        readonly property real factor: size.width > 0 && size.height > 0
                                       ? Math.min(parent.width / size.width, parent.height / size.height) : 0
        anchors.centerIn: parent
        width: size.width * factor
        height: size.height * factor
        ClickStop {}
    }

    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Up:
            root.viewer.stepViewer(-1); break
        case Qt.Key_Right:
        case Qt.Key_Down:
            root.viewer.stepViewer(1); break
        case Qt.Key_Escape:
        case Qt.Key_Space:
            root.viewer.closeViewer(); break
        default:
            return
        }
        event.accepted = true
    }
    Shortcut {
        sequences: [StandardKey.Cancel, "Ctrl+."]
        enabled: root.showing
        onActivated: root.viewer.closeViewer()
    }

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.94)
        TapHandler { onTapped: root.viewer.closeViewer() }
    }

    // The titles take no clicks: a click there reaches the backdrop.
    Column {
        id: titles
        objectName: "titles"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(0, parent.width - 440)
        height: 2 * root.titlebarCenter
        spacing: 2
        topPadding: (height - nameText.implicitHeight - subtitleText.implicitHeight - spacing) / 2
        Text {
            id: nameText
            objectName: "viewerName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            text: root.viewer.currentName
            color: "white"; font: Theme.systemFont(13.5, Font.DemiBold); textFormat: Text.PlainText
        }
        Text {
            id: subtitleText
            objectName: "viewerDetail"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: content.subtitle
            color: Qt.rgba(1, 1, 1, 0.6); font: Theme.systemFont(11.5, Font.Normal); textFormat: Text.PlainText
        }
    }

    Item {
        id: stage
        objectName: "stage"
        anchors.fill: parent
        anchors.topMargin: titles.height + 8
        anchors.bottomMargin: 24
        anchors.leftMargin: 64
        anchors.rightMargin: 64

        ViewerPicture {
            objectName: "viewerImage"
            anchors.fill: parent
            visible: content.hasImage
            content: content
            FittedArea { objectName: "pictureArea"; size: content.imageSize }
        }
        Loader {
            objectName: "player"
            anchors.fill: parent
            active: root.showing && root.kind === "video" && content.url.toString() !== ""
            visible: active && !content.failed
            // A video the player can't play fails as a picture that can't be read does.
            sourceComponent: PlayerView {
                source: content.url
                onFailedChanged: if (failed) content.markFailed()
            }
            ClickStop {}
        }
        Loader {
            objectName: "quickLook"
            anchors.fill: parent
            active: root.showing && root.kind === "other" && content.url.toString() !== ""
            visible: active
            sourceComponent: QuickLookView { url: content.url }
            ClickStop {}
        }
        // Loading or failed: the thumbnail (blurred while loading), the spinner or the failure.
        Item {
            objectName: "placeholder"
            anchors.fill: parent
            visible: content.loading || content.failed
            ViewerPicture {
                objectName: "placeholderThumbnail"
                anchors.fill: parent
                visible: content.hasThumbnail
                content: content
                thumbnail: true
                blurred: !content.failed
                opacity: 0.8
                FittedArea { size: content.thumbnailSize }
            }
            ContinuousRectangle {
                objectName: "placeholderBox"
                anchors.centerIn: parent
                width: box.implicitWidth + 36
                height: box.implicitHeight + 36
                radius: 14
                color: Qt.rgba(0, 0, 0, 0.55)
                ClickStop {}
                Column {
                    id: box
                    anchors.centerIn: parent
                    spacing: 10
                    Symbol {
                        visible: content.failed
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "exclamationmark.triangle"; size: 26; color: Theme.amber
                    }
                    Text {
                        objectName: "loadFailure"
                        visible: content.failed
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTranslate("Tarsel", "Couldn't open “%1”.").arg(root.viewer.currentName)
                        color: "white"; font: Theme.systemFont(14, Font.DemiBold); textFormat: Text.PlainText
                    }
                    Spinner {
                        objectName: "loadingSpinner"
                        visible: !content.failed
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 20
                    }
                    Text {
                        objectName: "loadingText"
                        visible: !content.failed && root.viewer.isPhone
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTranslate("Tarsel", "Loading from the phone…")
                        color: Qt.rgba(1, 1, 1, 0.75); font: Theme.systemFont(13, Font.Normal); textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    Repeater {
        model: [{ offset: -1, symbol: "chevron.left", help: qsTranslate("Tarsel", "Previous (←)") },
                { offset: 1, symbol: "chevron.right", help: qsTranslate("Tarsel", "Next (→)") }]
        AbstractButton {
            id: side
            required property var modelData
            objectName: modelData.offset < 0 ? "previous" : "next"
            readonly property bool available: modelData.offset < 0 ? root.viewer.index >= 1
                                                                   : root.viewer.index < root.viewer.count - 1
            enabled: available
            opacity: available ? 1 : 0
            x: modelData.offset < 0 ? 14 : root.width - width - 14
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44
            hoverEnabled: true
            Accessible.name: modelData.help
            ToolTip.visible: hovered && enabled
            ToolTip.text: modelData.help
            ToolTip.delay: 600
            background: Rectangle { radius: 22; color: Qt.rgba(1, 1, 1, 0.12) }
            contentItem: Symbol { name: side.modelData.symbol; size: 20; color: "white" }
            onClicked: root.viewer.stepViewer(modelData.offset)
        }
    }
}
