import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The running language's flag and name in a capsule; a click opens the language list below it.
Item {
    id: root

    // The shared transfer centre (hasActiveJobs), handed to the list.
    property QtObject transfers
    property alias isOpen: popup.visible
    readonly property bool isHovered: hover.hovered

    implicitWidth: label.implicitWidth + 23
    implicitHeight: label.implicitHeight + 14
    Accessible.role: Accessible.Button
    Accessible.name: qsTranslate("Tarsel", "Language: %1").arg(current.nativeName)
    ToolTip.visible: hover.hovered && !popup.visible
    ToolTip.text: qsTranslate("Tarsel", "Language")
    ToolTip.delay: 600

    QtObject {
        id: current
        readonly property var row: {
            const rows = info.languages
            for (let i = 0; i < rows.length; ++i)
                if (rows[i].code === info.currentCode)
                    return rows[i]
            return rows[0]
        }
        readonly property string nativeName: row.nativeName
        readonly property string flag: row.flag
    }
    LanguageListModel { id: info }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: hover.hovered || popup.visible ? Theme.raisedHover : Theme.raised
        border.color: Qt.rgba(1, 1, 1, 0.14)
        border.width: 1
    }
    RowLayout {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 11
        anchors.rightMargin: 12
        anchors.topMargin: 7
        anchors.bottomMargin: 7
        spacing: 8
        Text {
            text: current.flag
            textFormat: Text.PlainText
            font: Theme.systemFont(15)
        }
        Text {
            text: current.nativeName
            textFormat: Text.PlainText
            color: Theme.text
            font: Theme.systemFont(13.5, Font.Medium)
        }
        Symbol {
            name: "chevron.up.chevron.down"
            size: 9
            color: Theme.textSecondary
        }
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: popup.visible ? popup.close() : popup.open() }

    Popup {
        id: popup
        objectName: "languagePopup"
        y: root.height + 8
        x: (root.width - width) / 2
        padding: 0
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: Item {
            // The arrow at the top edge, pointing at the button.
            Canvas {
                width: 18
                height: 9
                anchors.bottom: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.fillStyle = Theme.card
                    ctx.beginPath()
                    ctx.moveTo(0, height)
                    ctx.lineTo(width / 2, 0)
                    ctx.lineTo(width, height)
                    ctx.closePath()
                    ctx.fill()
                }
            }
        }
        contentItem: Loader {
            id: listLoader
            active: popup.visible
            focus: true
            sourceComponent: LanguageList {
                focus: true
                transfers: root.transfers
            }
        }
    }
}
