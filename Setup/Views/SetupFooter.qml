import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The bar under the setup's pages: the buttons of the current step at its trailing end. Return
// presses the primary one.
Item {
    id: root

    property QtObject onboarding
    property QtObject helper
    property QtObject fileSystem
    property bool openAtLogin: true
    // A "Check again" run is under way; it shows for at least `minimumCheck` milliseconds.
    readonly property alias checking: checkRun.checking
    property alias minimumCheck: checkRun.minimum

    // What the buttons do outside the model: restart the computer, open the autostart settings.
    signal restartRequested()
    signal openLoginItemsRequested()

    readonly property string selected: onboarding ? onboarding.selected : "fileSystemExtension"
    readonly property var buttons: onboarding
        ? SetupRules.footerButtons(onboarding.phase, onboarding.allSatisfied, selected,
                                   onboarding.statusKind(selected), onboarding.activeSetup,
                                   onboarding.waitsForRestart(selected),
                                   SetupRules.helperStateName(helper ? helper.state : 0), checking)
        : []

    implicitHeight: 64

    function press(id) {
        switch (id) {
        case "getStarted": onboarding.walkThrough(); break
        case "continue": onboarding.setPhase("plugIn"); break
        case "done": onboarding.finish(openAtLogin); break
        case "checkAgain": checkAgain(); break
        case "restart": restartRequested(); break
        case "tryAgain":
        case "allowHelper":
        case "turnOn": onboarding.setUp(selected); break
        case "openLoginItems": openLoginItemsRequested(); break
        }
    }

    function pressPrimary() {
        for (let i = buttons.length - 1; i >= 0; --i)
            if (buttons[i].primary && buttons[i].enabled)
                return press(buttons[i].id)
    }

    function checkAgain() { checkRun.start() }
    CheckAgainRun { id: checkRun; onboarding: root.onboarding }

    Keys.onReturnPressed: pressPrimary()
    Keys.onEnterPressed: pressPrimary()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 20
        spacing: 10
        Item { Layout.fillWidth: true }
        Repeater {
            model: root.buttons
            delegate: Loader {
                required property var modelData
                objectName: "footer_" + modelData.id
                sourceComponent: modelData.primary ? primaryButton : secondaryButton
                Component {
                    id: primaryButton
                    PrimaryButtonStyle {
                        objectName: "footerButton"
                        text: modelData.title
                        enabled: modelData.enabled
                        minWidth: 150
                        onClicked: root.press(modelData.id)
                    }
                }
                Component {
                    id: secondaryButton
                    SecondaryButtonStyle {
                        objectName: "footerButton"
                        text: modelData.title
                        enabled: modelData.enabled
                        tint: Theme.text
                        onClicked: root.press(modelData.id)
                        RowLayout {
                            spacing: 8
                            Spinner { visible: root.checking; size: 12 }
                            Text {
                                text: modelData.title
                                textFormat: Text.PlainText
                                color: Theme.text
                                font: Theme.subheadlineFont
                            }
                        }
                    }
                }
            }
        }
    }
}
