import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Tools

// One health report: the verdict's dot and headline, the explanation, and a table of what the
// drive reported (its model first, when known). The values are shortened in their middle; a
// value's context menu and Ctrl+C copy it whole.
ColumnLayout {
    id: root

    property var report: ({})  // DiskHealthReport as a map
    readonly property var items: report.items || []
    readonly property var rows: (report.model !== undefined && items.length > 0
                                 ? [{ label: qsTranslate("Tarsel", "Model", "A drive's model name"),
                                      value: report.model, level: "normal" }]
                                 : []).concat(items)

    spacing: 14

    function verdictColor(verdict) {
        return verdict === "healthy" ? Theme.green
             : verdict === "watch" ? Theme.amber
             : verdict === "failing" ? Theme.red
             : Theme.textTertiary
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        StatusDot {
            objectName: "verdictDot"
            size: 10
            color: root.verdictColor(root.report.verdict)
            glow: root.report.verdict !== "unavailable"
        }
        Text {
            objectName: "headline"
            Layout.fillWidth: true
            text: root.report.headline || ""
            font: Theme.systemFont(16, Font.DemiBold)
            color: Theme.text
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }
    }

    Text {
        objectName: "explanation"
        Layout.fillWidth: true
        text: root.report.explanation || ""
        font: Theme.bodyFont
        color: Theme.textSecondary
        lineHeightMode: Text.FixedHeight
        lineHeight: metrics.lineSpacing + 3
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        FontMetrics { id: metrics; font: Theme.bodyFont }
    }

    Item {
        objectName: "table"
        visible: root.items.length > 0
        Layout.fillWidth: true
        implicitHeight: visible ? grid.implicitHeight + 28 : 0
        ContinuousRectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.panel
        }
        GridLayout {
            id: grid
            x: 14
            y: 14
            width: parent.width - 28
            columns: 2
            columnSpacing: 18
            rowSpacing: 9
            Repeater {
                // Label and value of each row, in turn.
                model: root.rows.length * 2
                delegate: Loader {
                    required property int index
                    readonly property var row: root.rows[Math.floor(index / 2)]
                    Layout.fillWidth: index % 2 === 1
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                    sourceComponent: index % 2 === 0 ? labelCell : valueCell
                }
            }
        }
    }

    Component {
        id: labelCell
        Text {
            objectName: "label_" + row.label
            text: row.label
            font: Theme.captionFont
            color: Theme.textSecondary
            textFormat: Text.PlainText
        }
    }

    Component {
        id: valueCell
        Item {
            id: cell
            objectName: "row_" + row.label
            readonly property string value: row.value
            readonly property string level: row.level
            implicitHeight: Math.max(valueText.implicitHeight, mark.visible ? mark.implicitHeight : 0)
            implicitWidth: valueText.implicitWidth + (mark.visible ? mark.implicitWidth + 6 : 0)
            activeFocusOnTab: true
            Accessible.role: Accessible.StaticText
            Accessible.name: row.label + " " + row.value
            Keys.onPressed: (event) => {
                if (event.matches(StandardKey.Copy)) {
                    ToolRules.copyText(cell.value)
                    event.accepted = true
                }
            }
            RowLayout {
                anchors.fill: parent
                spacing: 6
                Symbol {
                    id: mark
                    objectName: "mark"
                    visible: cell.level !== "normal"
                    name: "exclamationmark.triangle.fill"
                    size: 10
                    color: cell.level === "bad" ? Theme.red : Theme.amber
                }
                Text {
                    id: valueText
                    objectName: "value"
                    Layout.fillWidth: true
                    text: cell.value
                    font: Theme.systemFont(12.5, Font.Medium)
                    color: Theme.text
                    maximumLineCount: 1
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: (mouse) => {
                    cell.forceActiveFocus()
                    if (mouse.button === Qt.RightButton)
                        menu.popup()
                }
            }
            DesignMenu {
                id: menu
                objectName: "valueMenu"
                DesignMenuItem {
                    objectName: "copyValue"
                    text: qsTranslate("Tarsel", "Copy")
                    onTriggered: ToolRules.copyText(cell.value)
                }
            }
        }
    }
}
