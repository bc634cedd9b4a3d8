import QtQuick
import QtQuick.Window
import Tarsel.Design
import Tarsel.Files.Views

// One tile of the icon grid: the folder symbol, the thumbnail or the type icon; the name on up to
// two lines and a detail line ("Folder" or the size). A folder tile takes drops into its folder.
Item {
    id: tile

    required property url url
    required property string name
    required property string detail
    required property bool isFolder
    required property bool isHidden
    required property bool isMedia
    required property bool isVideo
    required property bool fillsFrame
    required property bool isSelected
    required property string iconSource
    property bool writable: false
    // The accent-tinted fills: the grid gives every tile its own two colours, worked out once.
    property color selectedFill: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.24)
    property color folderColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.92)
    property bool pooled: false
    // Whether the tile has been shown while its view was at rest: only then is a thumbnail made
    // (one already made comes from the cache at once).
    property bool seenAtRest: true
    readonly property bool isDropTarget: folderDrop.isTargeted
    readonly property bool hasThumbnail: thumbnail.status === Image.Ready && thumbnail.implicitWidth > 1

    implicitWidth: 116
    implicitHeight: stack.implicitHeight + 18

    Accessible.role: Accessible.Button
    Accessible.name: name + ", " + detail
    Accessible.selected: isSelected

    ContinuousRectangle {
        objectName: "tileBackground"
        anchors.fill: parent
        radius: 10
        color: tile.isSelected ? tile.selectedFill : "transparent"
        strokeWidth: tile.isDropTarget ? 2 : 0
        strokeColor: Theme.accent
    }

    Column {
        id: stack
        x: 6
        y: 8
        width: parent.width - 12
        spacing: 6

        Item {
            objectName: "iconArea"
            width: 100
            height: 75
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: tile.isHidden ? 0.55 : 1
            Symbol {
                anchors.centerIn: parent
                visible: tile.isFolder
                name: "folder.fill"
                size: 50
                color: tile.folderColor
            }
            Image {
                objectName: "typeIcon"
                anchors.centerIn: parent
                width: 58
                height: 58
                visible: !tile.isFolder && !tile.hasThumbnail
                source: tile.isFolder ? "" : tile.iconSource
                sourceSize: Qt.size(116, 116)
                fillMode: Image.PreserveAspectFit
                asynchronous: false
            }
            // Shaped by the provider: filling the frame or fitting it, its corners cut round.
            Image {
                id: thumbnail
                objectName: "thumbnail"
                anchors.fill: parent
                visible: tile.hasThumbnail
                source: tile.isMedia && !tile.pooled
                        && (tile.seenAtRest || FileViews.hasThumbnail(tile.url, 120))
                        ? FileViews.shapedThumbnailSource(tile.url, 120, 100, 75, 7, tile.fillsFrame) : ""
                sourceSize: Qt.size(100 * Screen.devicePixelRatio, 75 * Screen.devicePixelRatio)
                cache: false
                asynchronous: true
                fillMode: Image.PreserveAspectFit
            }
            Rectangle {
                objectName: "playBadge"
                visible: tile.isVideo && tile.hasThumbnail
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 5
                width: 19
                height: 19
                radius: width / 2
                color: Qt.rgba(0, 0, 0, 0.55)
                Symbol {
                    anchors.centerIn: parent
                    name: "play.fill"
                    size: 9
                    color: "white"
                }
            }
        }
        Text {
            objectName: "tileName"
            width: parent.width
            // Two lines at most, the middle of a longer name left out.
            text: FileViews.elideMiddleWrapped(tile.name, font, width, 2)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.systemFont(12.5)
            color: Theme.text
        }
        Text {
            objectName: "tileDetail"
            width: parent.width
            text: tile.detail
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font: Theme.systemFont(11)
            color: Theme.textSecondary
        }
    }

    FolderDrop {
        id: folderDrop
        objectName: "tileDrop"
        enabled: tile.isFolder
        folder: tile.isFolder ? tile.url : ""
        writable: tile.writable
    }
}
