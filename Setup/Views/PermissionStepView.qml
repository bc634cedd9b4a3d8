import QtQuick
import Tarsel.Design
import Tarsel.Setup

// The requirements page: the selected approval explained with its picture and live status, or the
// confirmation once every approval is in place.
StepPage {
    id: root

    property QtObject onboarding
    readonly property bool allSatisfied: onboarding ? onboarding.allSatisfied : false
    readonly property string selected: onboarding ? onboarding.selected : "fileSystemExtension"

    signal successFeedback()

    maxWidth: 620
    centered: false

    onAllSatisfiedChanged: if (allSatisfied) successFeedback()

    MotionModifier {
        id: motion
        animation: Theme.makeSpring(0.36, 0.86)
        value: root.allSatisfied
        width: parent.width
        implicitHeight: root.allSatisfied ? onLoader.implicitHeight : waitingLoader.implicitHeight

        Loader {
            id: waitingLoader
            width: parent.width
            active: !root.allSatisfied
            sourceComponent: PermissionWaitingContent {
                objectName: "waitingContent"
                width: waitingLoader.width
                onboarding: root.onboarding
                needsRestart: root.onboarding ? root.onboarding.waitsForRestart(root.selected) : false
                helperExplanation: root.onboarding ? root.onboarding.explanation("helper") : ""
            }
        }
        Loader {
            id: onLoader
            width: parent.width
            active: root.allSatisfied
            sourceComponent: PermissionOnContent {
                objectName: "onContent"
                width: onLoader.width
                both: root.onboarding ? root.onboarding.requirements.length > 1 : false
            }
        }
    }
}
