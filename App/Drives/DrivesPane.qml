import QtQuick
import Tarsel.Design
import Tarsel.Drives
import Tarsel.Phones

// What belongs to the sidebar's item in effect: a drive's files or its Overview page, a place's
// files, a phone's page, or the empty state; the lock banner above it where its rules allow.
Item {
    id: root

    property QtObject drives      // the DriveListViewModel
    property QtObject navigation  // the MainNavigation
    property QtObject onboarding  // the OnboardingViewModel
    property QtObject phones: null    // the PhoneLibrary
    property QtObject workspace: null // the files workspace (a PaneWorkspace)
    // The helper's restart start, for the banner's progress while an update finishes.
    property date restartStartedAt: new Date(NaN)
    readonly property alias pane: paneModel

    // The drive shown, as a value that changes only with the drive, so the page is rebuilt only
    // for another drive.
    readonly property string shownDrive: paneModel.content === "drive" ? paneModel.selectedDrive : ""
    readonly property bool overview: paneModel.overviewTab

    DrivesPaneModel {
        id: paneModel
        drives: root.drives
        navigation: root.navigation
        onboarding: root.onboarding
        phones: root.phones
        workspace: root.workspace
    }

    // Keyboard focus leaves the file browser for the Overview page.
    onOverviewChanged: if (overview) root.forceActiveFocus()

    Item {
        id: bannerHolder
        objectName: "bannerHolder"
        width: parent.width
        height: paneModel.showsBanner ? banner.height + 20 : 0
        visible: opacity > 0
        opacity: paneModel.showsBanner ? 1 : 0
        Behavior on opacity { ThemeAnimation { token: Motion.reduceMotion ? Theme.quickEase : Theme.spring } }
        Behavior on height { ThemeAnimation { token: Motion.reduceMotion ? Theme.quickEase : Theme.spring } }
        LockBanner {
            id: banner
            objectName: "lockBanner"
            x: 32
            y: 20
            width: parent.width - 64
            reason: paneModel.lockReason !== "" ? paneModel.lockReason : "setupIncomplete"
            restartStartedAt: root.restartStartedAt
            action: () => paneModel.performBannerAction(paneModel.lockReason)
        }
    }

    Item {
        id: content
        objectName: "content"
        y: bannerHolder.height
        width: parent.width
        height: parent.height - bannerHolder.height

        EmptyDrivesView {
            objectName: "emptyState"
            anchors.fill: parent
            visible: opacity > 0
            opacity: paneModel.content === "empty" ? 1 : 0
            Behavior on opacity { ThemeAnimation { token: Theme.quickEase } }
        }

        FilesPane {
            objectName: "filesPane"
            anchors.fill: parent
            visible: paneModel.content === "place" || paneModel.content === "drive"
            model: root.pane.primaryBrowser
            // Read again at each change of the list: a switch that starts or ends shows at once.
            drive: {
                root.drives.revision
                const listed = root.shownDrive !== "" ? root.drives.driveMap(root.shownDrive) : null
                return listed && listed.bsdName !== undefined ? listed : null
            }
            lockReason: root.shownDrive !== "" ? paneModel.lockReason : ""
            isShown: paneModel.content === "place" || !root.overview
            drives: root.drives
            navigation: root.navigation
            onboarding: root.onboarding
            workspace: root.workspace
            bannerAction: (reason) => paneModel.performBannerAction(reason)
            // On the Overview page the browser stays, invisible, keeping its state.
            opacity: root.shownDrive !== "" && root.overview ? 0 : 1
            enabled: opacity > 0
            Accessible.ignored: opacity === 0
        }

        Rectangle {
            objectName: "overview"
            anchors.fill: parent
            visible: root.shownDrive !== "" && root.overview
            color: Theme.background
            Column {
                anchors.fill: parent
                Item { width: parent.width; height: 46 }
                HairLine {}
                Repeater {
                    model: root.shownDrive !== "" && root.overview ? [root.shownDrive] : []
                    DriveDetailView {
                        required property string modelData
                        objectName: "driveDetail"
                        width: parent.width
                        height: content.height - 47
                        drives: root.drives
                        navigation: root.navigation
                        bsdName: modelData
                        lockReason: root.pane.pageLockReason
                    }
                }
            }
        }

        // The chosen phone's page, made anew for each phone (its view state is its own).
        Repeater {
            model: paneModel.content === "device" ? [paneModel.selectedDevice] : []
            PhoneView {
                required property string modelData
                objectName: "phonePage"
                anchors.fill: parent
                device: root.phones ? root.phones.device(modelData) : null
                workspace: root.workspace
                navigation: root.navigation
                drives: root.drives
            }
        }

        Item {
            x: 12
            height: 46
            width: tabs.implicitWidth
            visible: root.shownDrive !== "" && paneModel.showsTabs
            DriveTabs {
                id: tabs
                objectName: "driveTabs"
                anchors.verticalCenter: parent.verticalCenter
                navigation: root.navigation
            }
        }
    }
}
