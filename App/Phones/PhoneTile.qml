import QtQuick
import Tarsel.Design
import Tarsel.Phones

// One photo or video in the phone view's grid: its thumbnail filling a rounded square, a duration
// badge on videos, the pick mark and, when picked, an orange frame. While on screen it marks its
// media wanted and, after 120 ms there, asks for its thumbnail.
Item {
    id: root
    property QtObject media
    property bool isSelected: false

    implicitWidth: 120
    implicitHeight: width

    Accessible.role: Accessible.Button
    Accessible.name: media ? (media.isVideo ? qsTranslate("Tarsel", "Video, %1").arg(media.durationText)
                                            : qsTranslate("Tarsel", "Photo, %1").arg(media.name)) : ""
    Accessible.selected: isSelected

    Component.onCompleted: if (media) media.isWanted = true
    Component.onDestruction: if (media) media.isWanted = false
    onMediaChanged: if (media) { media.isWanted = true; wanted.restart() }

    Timer {
        id: wanted
        interval: 120
        running: true
        onTriggered: if (root.media) root.media.loadThumbnail()
    }

    ContinuousRectangle {
        id: square
        anchors.fill: parent
        radius: 6
        color: "#2A2A2C"
    }
    PhoneThumbnail {
        objectName: "thumbnail"
        anchors.fill: parent
        radius: 6
        media: root.media
    }
    Rectangle {
        objectName: "badge"
        visible: root.media && root.media.isVideo
        anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 5
        width: badgeRow.implicitWidth + 12; height: 17; radius: 5
        color: Qt.rgba(0, 0, 0, 0.6)
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 4
            Symbol { name: "play.fill"; size: 7; color: "white"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: root.media ? root.media.durationText : ""
                color: "white"; font: Theme.systemFont(10.5, Font.DemiBold)
                textFormat: Text.PlainText
            }
        }
    }
    Rectangle {
        objectName: "pickMark"
        anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 6
        width: 20; height: 20; radius: 10
        color: root.isSelected ? Theme.accent : Qt.rgba(0, 0, 0, 0.15)
        border.width: 1.5
        border.color: Qt.rgba(1, 1, 1, root.isSelected ? 1 : 0.85)
        Symbol {
            anchors.centerIn: parent
            visible: root.isSelected
            name: "checkmark"; size: 10; color: "white"
        }
    }
    ContinuousRectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: 6
        color: "transparent"
        strokeWidth: 3
        strokeColor: root.isSelected ? Theme.accent : "transparent"
    }
}
