import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Tools

// A speed test's result: a tile per measured speed, the speed class and the measured sentence.
ColumnLayout {
    id: root

    property var result: ({})
    property var drives
    readonly property bool hasWrite: result.writeSpeed !== undefined
    readonly property bool hasRead: result.readSpeed !== undefined

    spacing: 14

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: (root.hasWrite ? [{ key: "write", label: qsTranslate("Tarsel", "Write", "Speed test result"), speed: root.result.writeSpeed }] : [])
                   .concat(root.hasRead ? [{ key: "read", label: root.result.readFromExistingFiles
                                                                 ? qsTranslate("Tarsel", "Read (existing files)", "Speed test result")
                                                                 : qsTranslate("Tarsel", "Read", "Speed test result"),
                                              speed: root.result.readSpeed }] : [])
            Item {
                required property var modelData
                objectName: "tile_" + modelData.key
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: tileColumn.implicitHeight + 28
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.label + " " + ToolRules.speedText(modelData.speed)
                ContinuousRectangle {
                    anchors.fill: parent
                    radius: 14
                    color: Theme.card
                    strokeColor: Theme.hairline
                    strokeWidth: 1
                }
                ColumnLayout {
                    id: tileColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 4
                    Text {
                        objectName: "tileLabel"
                        text: Theme.upperCased(modelData.label, Qt.uiLanguage || Qt.locale().name)
                        font: Theme.tracked(Theme.footnoteStrongFont, 0.7)
                        color: Theme.textSecondary
                    }
                    Text {
                        objectName: "tileSpeed"
                        text: ToolRules.speedText(modelData.speed)
                        font: Theme.tracked(Theme.systemFont(28, Font.Bold), -0.5)
                        color: Theme.text
                    }
                }
            }
        }
    }
    Text {
        objectName: "speedClass"
        Layout.fillWidth: true
        text: root.result.speedClass || ""
        font: Theme.bodyFont
        color: Theme.text
        wrapMode: Text.WordWrap
    }
    Text {
        objectName: "measured"
        Layout.fillWidth: true
        text: root.result.filmSentence !== undefined ? ToolRules.measuredText(root.result, root.drives) : ""
        font: Theme.captionFont
        color: Theme.textSecondary
        lineHeight: 1.15
        wrapMode: Text.WordWrap
    }
}
