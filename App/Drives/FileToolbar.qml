import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files

// The view-mode switch and the search field over the active browser. Every edit sets the
// browser's query; Return with text searches the whole drive; Escape empties the field and gives
// up the focus; Ctrl+F moves the focus into it.
Row {
    id: root

    property QtObject model
    property QtObject navigation
    readonly property bool searching: field.activeFocus
    readonly property string query: model ? model.query : ""

    spacing: 8

    ViewModeSwitch {
        anchors.verticalCenter: parent.verticalCenter
        navigation: root.navigation
    }
    ContinuousRectangle {
        id: box
        objectName: "searchBox"
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        height: 30
        radius: 8
        color: Theme.raised
        strokeColor: root.searching ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.7)
                                    : "transparent"
        strokeWidth: 1
        ToolTip.visible: boxHover.hovered && !root.searching
        ToolTip.text: qsTranslate("Tarsel", "Search this folder; press Return to search the whole drive")
        ToolTip.delay: 600
        HoverHandler { id: boxHover }

        Row {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 12
                font.weight: Font.DemiBold
                color: Theme.textSecondary
            }
            TextField {
                id: field
                objectName: "searchField"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - (clear.visible ? clear.width + parent.spacing : 0)
                background: null
                padding: 0
                font: Theme.systemFont(13)
                color: Theme.text
                placeholderTextColor: Theme.textSecondary
                placeholderText: qsTranslate("Tarsel", "Search %1")
                    .arg(root.model && root.model.root && root.model.root.title ? root.model.root.title : "")
                selectByMouse: true
                text: root.query
                onTextEdited: if (root.model) root.model.query = text
                onAccepted: if (root.model && root.model.query !== "") root.model.searchWholeDrive = true
                Keys.onEscapePressed: {
                    if (root.model) root.model.query = ""
                    field.text = ""
                    field.focus = false
                }
            }
            AbstractButton {
                id: clear
                objectName: "clearSearch"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.query !== ""
                width: 14
                height: 14
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTranslate("Tarsel", "Clear search")
                contentItem: Symbol { name: "xmark.circle.fill"; size: 12; color: Theme.textSecondary }
                background: null
                onClicked: if (root.model) root.model.query = ""
            }
        }
    }
    Shortcut {
        sequences: [StandardKey.Find]
        onActivated: field.forceActiveFocus()
    }
}
