import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The guided setup that fills the main window until it is finished: the steps' sidebar, the page
// of the current phase sliding in from the side it comes from, and the footer with its buttons.
Item {
    id: root

    property QtObject onboarding
    property QtObject drives
    property QtObject helper
    property QtObject fileSystem
    property QtObject transfers: null
    property real titlebarCenter: 26
    property real trafficLightsTrailing: 78
    // The plug-in page's choice, acted on by the footer's "Done".
    property bool openAtLogin: true
    readonly property int pageIndex: SetupRules.pageIndex(onboarding ? onboarding.phase : "welcome")
    readonly property Item page: area.current

    signal restartRequested()
    signal openLoginItemsRequested()
    signal showInFileManager(string path)
    signal successFeedback()

    RowLayout {
        anchors.fill: parent
        spacing: 0

        SetupSidebar {
            objectName: "setupSidebar"
            Layout.preferredWidth: 280
            Layout.fillHeight: true
            onboarding: root.onboarding
            titlebarCenter: root.titlebarCenter
            trafficLightsTrailing: root.trafficLightsTrailing
        }
        HairLine { vertical: true }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.background
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                PaneHeader { Layout.fillWidth: true; titlebarCenter: root.titlebarCenter }
                Item {
                    id: area
                    objectName: "pageArea"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    property Item current: null
                }
                HairLine {}
                SetupFooter {
                    id: footer
                    objectName: "setupFooter"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    focus: true
                    onboarding: root.onboarding
                    helper: root.helper
                    fileSystem: root.fileSystem
                    openAtLogin: root.openAtLogin
                    onRestartRequested: root.restartRequested()
                    onOpenLoginItemsRequested: root.openLoginItemsRequested()
                }
            }
        }
    }

    Component {
        id: welcomePage
        WelcomeStepView { objectName: "welcomePage"; transfers: root.transfers }
    }
    Component {
        id: permissionPage
        PermissionStepView {
            objectName: "permissionPage"
            onboarding: root.onboarding
            onSuccessFeedback: root.successFeedback()
        }
    }
    Component {
        id: plugInPage
        PlugInStepView {
            objectName: "plugInPage"
            drives: root.drives
            openAtLogin: root.openAtLogin
            onOpenAtLoginChanged: root.openAtLogin = openAtLogin
            onSuccessFeedback: root.successFeedback()
            onShowInFileManager: path => root.showInFileManager(path)
        }
    }
    Component {
        id: pageTransition
        ParallelAnimation {
            id: transition
            property Item incoming
            property Item outgoing
            property real from: 0
            readonly property int duration: Motion.reduceMotion ? 200 : 420
            NumberAnimation { target: transition.incoming; property: "opacity"; from: 0; to: 1; duration: transition.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: transition.incoming; property: "x"; from: Motion.reduceMotion ? 0 : transition.from; to: 0; duration: transition.duration; easing.type: Easing.OutCubic }
            NumberAnimation { target: transition.outgoing; property: "opacity"; to: 0; duration: transition.duration; easing.type: Easing.OutCubic }
            onFinished: {
                if (transition.outgoing)
                    transition.outgoing.destroy()
                transition.destroy()
            }
        }
    }

    function showPage(animated) {
        const component = [welcomePage, permissionPage, plugInPage][pageIndex]
        const old = area.current
        const made = component.createObject(area, {width: area.width, height: area.height})
        made.width = Qt.binding(() => area.width)
        made.height = Qt.binding(() => area.height)
        area.current = made
        if (!old)
            return
        if (!animated) {
            old.destroy()
            return
        }
        const forward = onboarding ? onboarding.navigatesForward : true
        pageTransition.createObject(root, {incoming: made, outgoing: old, from: forward ? 56 : -56}).start()
    }
    onPageIndexChanged: showPage(true)
    Component.onCompleted: showPage(false)
}
