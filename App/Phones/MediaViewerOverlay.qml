import QtQuick
import Tarsel.Design
import Tarsel.Phones

// The shared media viewer over the whole window while it is open: a dark backdrop (a click on it
// closes), the shown item large with its name and detail, side buttons to step (hidden at either
// end), the player for videos, the file's icon for anything else, and for phone items the
// "Select" pick and "Loading from the phone…" while the full-size file comes.
Item {
    id: root
    objectName: "mediaViewerOverlay"
    readonly property QtObject viewer: content.viewer
    visible: viewer.isOpen && viewer.hasCurrent
    focus: visible
    onVisibleChanged: if (visible) forceActiveFocus()

    MediaViewerContent { id: content }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Left) { root.viewer.stepViewer(-1); event.accepted = true }
        else if (event.key === Qt.Key_Right) { root.viewer.stepViewer(1); event.accepted = true }
        else if (event.key === Qt.Key_Escape || event.key === Qt.Key_Space) { root.viewer.closeViewer(); event.accepted = true }
    }

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.88)
        TapHandler { onTapped: root.viewer.closeViewer() }
    }

    Column {
        id: titles
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 2
        Text {
            objectName: "viewerName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.viewer.currentName
            color: Theme.text; font: Theme.headlineFont; textFormat: Text.PlainText
        }
        Text {
            objectName: "viewerDetail"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.viewer.currentDetail
            color: Theme.textSecondary; font: Theme.captionFont; textFormat: Text.PlainText
        }
    }

    Item {
        id: stage
        anchors.fill: parent
        anchors.topMargin: 70
        anchors.bottomMargin: 40
        anchors.leftMargin: 80
        anchors.rightMargin: 80

        Image {
            objectName: "viewerImage"
            anchors.fill: parent
            visible: root.viewer.currentKind === "image" && !content.failed
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            source: visible ? content.imageSource : ""
            TapHandler {} // a click on the picture does not close
        }
        Loader {
            objectName: "player"
            anchors.fill: parent
            active: root.viewer.currentKind === "video" && content.url.toString() !== ""
            sourceComponent: PlayerView { source: content.url }
        }
        Column {
            objectName: "otherFile"
            anchors.centerIn: parent
            visible: root.viewer.currentKind === "other"
            spacing: 8
            Symbol { name: "doc"; size: 64; color: Theme.textSecondary; anchors.horizontalCenter: parent.horizontalCenter }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.viewer.currentName; color: Theme.text; font: Theme.bodyFont; textFormat: Text.PlainText }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.viewer.currentDetail; color: Theme.textSecondary; font: Theme.captionFont; textFormat: Text.PlainText }
        }
        Text {
            objectName: "loadingText"
            anchors.centerIn: parent
            visible: content.loading && root.viewer.isPhone
            text: qsTranslate("Tarsel", "Loading from the phone…")
            color: Theme.textSecondary; font: Theme.bodyFont; textFormat: Text.PlainText
        }
        Text {
            objectName: "loadFailure"
            anchors.centerIn: parent
            visible: content.failed
            text: qsTranslate("Tarsel", "This can't be shown.")
            color: Theme.textSecondary; font: Theme.bodyFont; textFormat: Text.PlainText
        }
    }

    Repeater {
        model: [{ offset: -1, symbol: "chevron.left" }, { offset: 1, symbol: "chevron.right" }]
        Rectangle {
            required property var modelData
            objectName: modelData.offset < 0 ? "previous" : "next"
            visible: modelData.offset < 0 ? root.viewer.index > 0 : root.viewer.index < root.viewer.count - 1
            x: modelData.offset < 0 ? 20 : root.width - width - 20
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40; radius: 20
            color: Qt.rgba(1, 1, 1, 0.12)
            Symbol { anchors.centerIn: parent; name: parent.modelData.symbol; size: 18; color: "white" }
            TapHandler { onTapped: root.viewer.stepViewer(parent.modelData.offset) }
        }
    }

    Rectangle {
        objectName: "viewerPick"
        visible: root.viewer.isPhone
        anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 20
        width: pickText.implicitWidth + 24; height: 30; radius: 15
        color: content.picked ? Theme.accent : Qt.rgba(1, 1, 1, 0.12)
        Text {
            id: pickText
            anchors.centerIn: parent
            text: qsTranslate("Tarsel", "Select")
            color: "white"; font: Theme.captionFont; textFormat: Text.PlainText
        }
        TapHandler { onTapped: content.togglePick() }
        Accessible.name: qsTranslate("Tarsel", "Pick this one for copying")
    }
    Rectangle {
        objectName: "viewerClose"
        anchors.left: parent.left; anchors.top: parent.top; anchors.margins: 20
        width: 30; height: 30; radius: 15
        color: Qt.rgba(1, 1, 1, 0.12)
        Symbol { anchors.centerIn: parent; name: "xmark"; size: 14; color: "white" }
        TapHandler { onTapped: root.viewer.closeViewer() }
    }
}
