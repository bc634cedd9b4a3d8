import QtQuick
import QtQuick.Templates as T
import Tarsel.Design
import Tarsel.Files.Views

// One breadcrumb: its folder's title; a click shows that folder (the last crumb only clears the
// selection); files dropped on it go into its folder.
T.AbstractButton {
    id: control

    property string title
    property url url
    property bool isLast: false
    property QtObject model
    readonly property bool isTargeted: drop.isTargeted

    hoverEnabled: true
    implicitWidth: label.implicitWidth + 12
    implicitHeight: 26
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.selected: isLast
    onClicked: if (model) model.go(url, [])

    background: ContinuousRectangle {
        radius: 6
        color: control.isTargeted ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
             : control.hovered ? Theme.raised : "transparent"
    }
    contentItem: Text {
        id: label
        text: control.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.systemFont(13, control.isLast ? Font.DemiBold : Font.Medium)
        color: control.isLast ? Theme.text : Theme.textSecondary
    }

    FolderDrop {
        id: drop
        folder: control.url
        writable: control.model ? control.model.isWritable : false
    }
}
