import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// A drawn settings page: the window's bar with the path to the page, the section heading and the
// one row whose switch turns the approval on; `footer` goes under the row, the card's full width.
Item {
    id: root

    property var path: []
    property string section
    property string rowTitle
    property string rowSubtitle
    property bool isOn: false
    property Component footer: null

    implicitHeight: card.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: SetupRules.mockCardLabel(path, section, rowTitle, isOn)

    ContinuousRectangle {
        objectName: "glow"
        anchors.fill: parent
        anchors.margins: -4
        radius: 20
        color: root.isOn ? Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.06) : "transparent"
    }
    ContinuousRectangle {
        id: background
        anchors.fill: parent
        radius: 16
        color: Theme.card
    }
    Item {
        id: card
        anchors.fill: parent
        implicitHeight: column.implicitHeight
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            // The title bar, its top corners those of the card.
            Item {
                Layout.fillWidth: true
                implicitHeight: 36
                ContinuousRectangle { width: parent.width; height: 36; radius: 16; color: "#2B2B2D" }
                Rectangle { y: 18; width: parent.width; height: 18; color: "#2B2B2D" }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 7
                    Row {
                        spacing: 5
                        Repeater {
                            model: 3
                            Rectangle { width: 8; height: 8; radius: 4; color: "#4A4A4C" }
                        }
                    }
                    Item { implicitWidth: 8 }
                    Repeater {
                        model: root.path
                        delegate: RowLayout {
                            required property string modelData
                            required property int index
                            spacing: 7
                            Symbol {
                                visible: index > 0
                                name: "chevron.right"
                                size: 8
                                color: Theme.textSecondary
                            }
                            Text {
                                objectName: "pathElement"
                                text: modelData
                                textFormat: Text.PlainText
                                color: index === root.path.length - 1 ? Theme.text : Theme.textSecondary
                                font: Theme.systemFont(12, index === root.path.length - 1 ? Font.DemiBold : Font.Normal)
                                maximumLineCount: 1
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
            }
            // The body.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 16
                Layout.bottomMargin: 18
                spacing: 10
                Text {
                    text: Theme.upperCased(root.section, Qt.uiLanguage)
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.tracked(Theme.systemFont(11, Font.DemiBold), 0.66)
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: row.implicitHeight + 24
                    ContinuousRectangle {
                        anchors.fill: parent
                        radius: 12
                        color: "#1E1E20"
                        strokeColor: Qt.rgba(1, 1, 1, 0.06)
                        strokeWidth: 1
                    }
                    RowLayout {
                        id: row
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        anchors.topMargin: 12
                        anchors.bottomMargin: 12
                        spacing: 12
                        AppIconImage { size: 32 }
                        ColumnLayout {
                            spacing: 2
                            Layout.fillWidth: true
                            Text {
                                text: root.rowTitle
                                textFormat: Text.PlainText
                                color: Theme.text
                                font: Theme.systemFont(14, Font.DemiBold)
                            }
                            Text {
                                objectName: "rowSubtitle"
                                text: root.rowSubtitle
                                textFormat: Text.PlainText
                                color: root.isOn ? Theme.green : Theme.textSecondary
                                font: Theme.systemFont(12, root.isOn ? Font.DemiBold : Font.Normal)
                            }
                        }
                        Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                        RowLayout {
                            visible: root.isOn
                            spacing: 12
                            Loader { active: root.isOn; sourceComponent: MockSwitch { flipsOn: true } }
                            Loader { active: root.isOn; sourceComponent: CheckPop {} }
                        }
                        Item {
                            visible: !root.isOn
                            implicitWidth: 40
                            implicitHeight: 24
                            Loader { active: !root.isOn; sourceComponent: MockSwitch { flipsOn: false } }
                            PointerHint { x: 22; y: 12; visible: !root.isOn && !Motion.reduceMotion }
                        }
                    }
                }
            }
            Loader {
                Layout.fillWidth: true
                sourceComponent: root.footer
            }
        }
    }
    ContinuousRectangle {
        objectName: "border"
        anchors.fill: parent
        radius: 16
        color: "transparent"
        strokeColor: root.isOn ? Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.35)
                               : Qt.rgba(1, 1, 1, 0.08)
        strokeWidth: 1
    }
}
