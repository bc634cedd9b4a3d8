import QtQuick
import QtQuick.Controls.Basic
import Tarsel.Design

// The Files / Overview switch of a drive: two tabs in a well, the selected one on a pill that
// slides to the other tab; Ctrl+Alt+1 and Ctrl+Alt+2 choose them. It writes the navigation's
// driveTab.
Item {
    id: root

    property QtObject navigation
    readonly property var tabs: [
        //: Tab: the drive's files
        { tab: "files", title: qsTranslate("Tarsel", "Files"), width: 66, keys: "Ctrl+Alt+1" },
        //: Tab: the drive's overview
        { tab: "overview", title: qsTranslate("Tarsel", "Overview"), width: 94, keys: "Ctrl+Alt+2" },
    ]

    implicitWidth: tabRow.implicitWidth + 6
    implicitHeight: 32

    ContinuousRectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.sunken
        strokeWidth: 1
        strokeColor: Qt.rgba(1, 1, 1, 0.10)
    }

    SelectionNamespace {
        id: pill
        objectName: "tabPill"
        anchors.fill: parent
        animation: Theme.makeSpring(0.22, 0.85)
        Component.onCompleted: {
            highlight.radius = 7
            highlight.color = Theme.track
        }
    }

    Row {
        id: tabRow
        x: 3
        y: 3
        spacing: 2
        Repeater {
            model: root.tabs
            AbstractButton {
                id: tabButton
                required property var modelData
                objectName: "tab_" + modelData.tab
                readonly property bool current: root.navigation && root.navigation.driveTab === modelData.tab
                // The design's width, or wider where the title (a translation) needs more: 10
                // points on either side of it.
                implicitWidth: Math.max(modelData.width, Math.ceil(title.implicitWidth) + 20)
                implicitHeight: 26
                hoverEnabled: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.title
                Accessible.selected: current
                onClicked: root.navigation.driveTab = modelData.tab
                background: SelectionHighlight {
                    isSelected: tabButton.current
                    namespace: pill
                }
                contentItem: Text {
                    id: title
                    text: tabButton.modelData.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Theme.systemFont(13, Font.DemiBold)
                    color: tabButton.current ? Theme.text : Theme.textSecondary
                }
                Shortcut {
                    sequence: tabButton.modelData.keys
                    context: Qt.WindowShortcut
                    enabled: root.visible && !!root.navigation
                    onActivated: root.navigation.driveTab = tabButton.modelData.tab
                }
            }
        }
    }
}
