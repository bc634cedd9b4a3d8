import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The language picker's list: "Same as System", the six languages, and, while the pick leads to
// another language than the running one, the footer that reopens the app in it.
Rectangle {
    id: root

    // The shared transfer centre (hasActiveJobs), or nothing.
    property QtObject transfers
    readonly property alias model: list

    signal reopened()

    width: 300
    implicitHeight: column.implicitHeight
    color: Theme.card

    LanguageListModel {
        id: list
        copiesRunning: root.transfers ? root.transfers.hasActiveJobs : false
    }

    Keys.onReturnPressed: reopenButton.activate()
    Keys.onEnterPressed: reopenButton.activate()

    component Row: LanguageRowStyle {
        id: row
        property string symbol
        property string flag
        property string title
        property string subtitle
        property bool selected

        Layout.fillWidth: true
        Layout.leftMargin: 6
        Layout.rightMargin: 6
        Accessible.name: subtitle ? title + ", " + subtitle : title
        Accessible.selected: selected
        label: Component {
            Item {
                implicitWidth: rowLayout.implicitWidth + 20
                implicitHeight: rowLayout.implicitHeight + 12
                ContinuousRectangle {
                    anchors.fill: parent
                    radius: 10
                    color: row.selected ? Theme.raisedPressed : "transparent"
                }
                RowLayout {
                    id: rowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    anchors.topMargin: 6
                    anchors.bottomMargin: 6
                    spacing: 11
                    Item {
                        implicitWidth: 32
                        implicitHeight: 32
                        Accessible.ignored: true
                        ContinuousRectangle {
                            anchors.fill: parent
                            radius: 8
                            color: Theme.raised
                            strokeColor: Qt.rgba(1, 1, 1, 0.08)
                            strokeWidth: 1
                        }
                        Symbol {
                            anchors.centerIn: parent
                            visible: row.symbol !== ""
                            name: row.symbol
                            size: 13
                            color: Theme.accent
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: row.symbol === ""
                            text: row.flag
                            textFormat: Text.PlainText
                            font: Theme.systemFont(17)
                        }
                    }
                    ColumnLayout {
                        spacing: 1
                        Layout.fillWidth: true
                        Text {
                            text: row.title
                            textFormat: Text.PlainText
                            color: Theme.text
                            font: Theme.systemFont(14, Font.DemiBold)
                        }
                        Text {
                            visible: row.subtitle !== ""
                            text: row.subtitle
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.systemFont(11.5)
                        }
                    }
                    Item { Layout.minimumWidth: 8; Layout.fillWidth: true }
                    Symbol {
                        visible: row.selected
                        name: "checkmark"
                        size: 12
                        color: Theme.accentHover
                    }
                }
            }
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 14
            Layout.bottomMargin: 10
            Text {
                text: qsTranslate("Tarsel", "Language")
                textFormat: Text.PlainText
                color: Theme.text
                font: Theme.systemFont(15, Font.DemiBold)
                Accessible.role: Accessible.Heading
            }
            Text {
                text: qsTranslate("Tarsel", "Tarsel follows your system unless you pick a language.")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.systemFont(12.5)
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }

        Row {
            objectName: "sameAsSystem"
            symbol: "laptopcomputer"
            title: qsTranslate("Tarsel", "Same as System")
            subtitle: list.systemSubtitle
            selected: list.pick === ""
            onClicked: list.select("")
        }

        HairLine {
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            Layout.bottomMargin: 4
        }

        Repeater {
            model: list.languages
            delegate: Row {
                required property var modelData
                objectName: "language_" + modelData.code
                flag: modelData.flag
                title: modelData.nativeName
                subtitle: modelData.subtitle
                selected: list.pick === modelData.code
                onClicked: list.select(modelData.code)
            }
        }

        // The list's bottom inset without the footer, the space above it with one.
        Item {
            Layout.fillWidth: true
            implicitHeight: 8
        }

        Item {
            id: footerHolder
            objectName: "footerHolder"
            Layout.fillWidth: true
            clip: true
            implicitHeight: list.hasChange ? footer.implicitHeight : 0
            Behavior on implicitHeight {
                enabled: !Motion.reduceMotion
                NumberAnimation { duration: 360; easing.type: Easing.OutCubic }
            }

            Rectangle {
                id: footer
                objectName: "footer"
                width: parent.width
                visible: list.hasChange
                implicitHeight: footerColumn.implicitHeight + 32
                color: Qt.rgba(Theme.sunken.r, Theme.sunken.g, Theme.sunken.b, 0.6)
                HairLine { anchors.top: parent.top }
                ColumnLayout {
                    id: footerColumn
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 10
                    Text {
                        objectName: "footerMessage"
                        text: list.footerMessage
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.systemFont(12.5)
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    PrimaryButtonStyle {
                        id: reopenButton
                        objectName: "reopenButton"
                        compact: true
                        text: list.reopenTitle
                        enabled: !list.copiesRunning
                        Layout.fillWidth: true
                        function activate() {
                            if (list.hasChange && enabled && list.reopen())
                                root.reopened()
                        }
                        onClicked: activate()
                    }
                }
            }
        }
    }
}
