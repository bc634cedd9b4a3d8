import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The setup's sidebar: the header, the three steps with their markers and the shared highlight on
// the current one, and the progress caption and bar.
Rectangle {
    id: root

    property QtObject onboarding
    property real titlebarCenter: 26
    property real trafficLightsTrailing: 78
    readonly property int current: SetupRules.pageIndex(onboarding ? onboarding.phase : "welcome")
    readonly property var steps: SetupRules.steps()

    color: Theme.card

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SidebarHeader {
            Layout.fillWidth: true
            titlebarCenter: root.titlebarCenter
            trafficLightsTrailing: root.trafficLightsTrailing
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            SelectionNamespace {
                id: highlight
                anchors.fill: parent
                animation: Theme.makeSpring(0.4, 0.82)
            }
            ColumnLayout {
                id: list
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                spacing: 2
                Text {
                    text: qsTranslate("Tarsel", "Set up Tarsel")
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.systemFont(13, Font.DemiBold)
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 6
                    bottomPadding: 10
                    Accessible.role: Accessible.Heading
                }
                Repeater {
                    model: root.steps
                    delegate: SelectionHighlight {
                        id: row
                        required property var modelData
                        required property int index
                        readonly property string stepState: SetupRules.stepState(index, root.current)
                        objectName: "step_" + modelData.phase
                        Layout.fillWidth: true
                        isSelected: stepState === "current"
                        namespace: highlight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: SetupRules.stepLabel(index, modelData.title, stepState)
                        implicitHeight: rowLayout.implicitHeight + 20
                        RowLayout {
                            id: rowLayout
                            anchors.fill: parent
                            anchors.margins: 10
                            spacing: 12
                            StepMarker {
                                objectName: "marker"
                                stepState: row.stepState
                                symbol: row.modelData.symbol
                            }
                            ColumnLayout {
                                spacing: 2
                                Layout.fillWidth: true
                                Text {
                                    text: row.modelData.title
                                    textFormat: Text.PlainText
                                    color: row.stepState === "upcoming" ? Theme.textSecondary : Theme.text
                                    font: Theme.systemFont(13.5, Font.DemiBold)
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPointSize: 13.5 * 0.85
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    Layout.fillWidth: true
                                }
                                Text {
                                    text: row.modelData.subtitle
                                    textFormat: Text.PlainText
                                    color: Theme.textSecondary
                                    font: Theme.systemFont(11.5)
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }

        HairLine {}

        Item {
            Layout.fillWidth: true
            implicitHeight: 64
            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                spacing: 8
                Item { Layout.fillHeight: true }
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "stepCaption"
                        text: qsTranslate("Tarsel", "Step %1 of 3").arg(root.current + 1)
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.systemFont(12.5)
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        text: qsTranslate("Tarsel", "About a minute")
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.systemFont(12.5)
                    }
                }
                Item {
                    objectName: "progressBar"
                    Layout.fillWidth: true
                    implicitHeight: 4
                    Accessible.ignored: true
                    Rectangle { anchors.fill: parent; radius: 2; color: Theme.track }
                    Rectangle {
                        objectName: "progressFill"
                        height: parent.height
                        radius: 2
                        width: parent.width * (root.current + 1) / 3
                        Behavior on width {
                            enabled: !Motion.reduceMotion
                            NumberAnimation { duration: 350; easing.type: Easing.OutCubic }
                        }
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Theme.accentLight }
                            GradientStop { position: 1; color: Theme.accentDark }
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
