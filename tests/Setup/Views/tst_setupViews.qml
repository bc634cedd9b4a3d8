import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Setup

// The setup window and the settings pages over doubles of their models: the footer, the sidebar,
// the permission page, the mock card, the plug-in page, the settings' widths and states.
Item {
    id: scene
    width: 1000
    height: 760

    QtObject {
        id: testOnboarding
        property string phase: "welcome"
        property bool navigatesForward: true
        property string selected: "fileSystemExtension"
        property var requirements: ["fileSystemExtension"]
        property bool allSatisfied: false
        property string activeSetup: ""
        property var statuses: ({})
        property var messages: ({})
        property var restarts: ({})
        property int checks: 0
        property int setUps: 0
        property var finishedWith: null
        signal checkAllFinished()
        function statusKind(r) { return statuses[r] || "unknown" }
        function statusText(r) { return messages[r] || "" }
        function statusLabel(r) { return messages[r] || "" }
        function waitsForRestart(r) { return !!restarts[r] }
        function explanation(r) { return "The helper hands drives over." }
        function summary(r) { return "Summary of " + r }
        function walkThrough() { phase = "requirements" }
        function setPhase(p) { phase = p }
        function finish(open) { finishedWith = open; phase = "finished" }
        function setUp(r) { setUps += 1 }
        function checkAllRequirements() { checks += 1 }
    }
    QtObject {
        id: testDrives
        property var drives: []
        property bool autoEnableWriteAccess: true
    }
    QtObject {
        id: testLoginItem
        property bool isOn: true
        property string status: "enabled"
        property string problem: ""
        property int refreshes: 0
        function refresh() { refreshes += 1 }
        function setOn(on) { isOn = on }
    }
    QtObject {
        id: testUpdates
        property bool isAvailable: false
        property bool canCheckForUpdates: false
        property var lastCheck: new Date(NaN)
        property bool automaticallyChecks: false
        property string availableVersion: ""
    }

    Component {
        id: setupComponent
        SetupView { width: scene.width; height: scene.height; onboarding: testOnboarding; drives: testDrives }
    }
    Component {
        id: footerComponent
        SetupFooter { width: 600; onboarding: testOnboarding; minimumCheck: 300 }
    }
    Component {
        id: permissionComponent
        PermissionStepView { width: 800; height: 700; onboarding: testOnboarding }
    }
    Component {
        id: plugInComponent
        PlugInStepView { width: 800; height: 700; drives: testDrives }
    }
    Component {
        id: mockComponent
        SettingsMockCard { width: 500; section: "Approvals"; rowTitle: "Tarsel File System"; rowSubtitle: "On" }
    }
    Component {
        id: settingsComponent
        SettingsPage {
            width: scene.width
            height: scene.height
            onboarding: testOnboarding
            drives: testDrives
            loginItem: testLoginItem
            updates: testUpdates
        }
    }

    function drive(name, access, free) {
        const map = {bsdName: name, name: name.toUpperCase(), access: access, displayedAccess: access,
                     format: "NTFS", totalSize: 1000, symbol: "externaldrive", capacity: {free: "0.4 KB"}}
        if (free !== undefined) {
            map.freeSpace = free
            map.mountPoint = "/media/" + name
        }
        return map
    }

    TestCase {
        name: "SetupViews"
        when: windowShown

        function init() {
            testOnboarding.phase = "welcome"
            testOnboarding.selected = "fileSystemExtension"
            testOnboarding.requirements = ["fileSystemExtension"]
            testOnboarding.allSatisfied = false
            testOnboarding.activeSetup = ""
            testOnboarding.statuses = ({})
            testOnboarding.messages = ({})
            testOnboarding.restarts = ({})
            testOnboarding.checks = 0
            testOnboarding.setUps = 0
            testOnboarding.finishedWith = null
            testDrives.drives = []
            testLoginItem.problem = ""
            testLoginItem.status = "enabled"
        }

        function test_returnPressesTheFootersPrimaryButton() {
            const footer = createTemporaryObject(footerComponent, scene)
            footer.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(testOnboarding.phase, "requirements")
            testOnboarding.statuses = {fileSystemExtension: "actionRequired"}
            keyClick(Qt.Key_Return)
            compare(testOnboarding.setUps, 1)
            testOnboarding.allSatisfied = true
            keyClick(Qt.Key_Return)
            compare(testOnboarding.phase, "plugIn")
            keyClick(Qt.Key_Return)
            compare(testOnboarding.finishedWith, true)
        }

        function test_checkAgainShowsCheckingForItsMinimumAndOnlyOnce() {
            testOnboarding.phase = "requirements"
            const footer = createTemporaryObject(footerComponent, scene)
            footer.press("checkAgain")
            verify(footer.checking)
            footer.press("checkAgain")
            compare(testOnboarding.checks, 1)
            testOnboarding.checkAllFinished()
            verify(footer.checking)
            tryCompare(footer, "checking", false, 5000)
            compare(footer.buttons[0].title, "Check again")
        }

        function test_theSidebarFollowsThePhase() {
            testOnboarding.phase = "requirements"
            const setup = createTemporaryObject(setupComponent, scene)
            const sidebar = findChild(setup, "setupSidebar")
            compare(findChild(findChild(sidebar, "step_welcome"), "marker").stepState, "done")
            compare(findChild(findChild(sidebar, "step_requirements"), "marker").stepState, "current")
            compare(findChild(findChild(sidebar, "step_plugIn"), "marker").stepState, "upcoming")
            compare(findChild(sidebar, "stepCaption").text, "Step 2 of 3")
            const bar = findChild(sidebar, "progressBar")
            tryCompare(findChild(sidebar, "progressFill"), "width", bar.width * 2 / 3)
            compare(setup.page.objectName, "permissionPage")
            testOnboarding.navigatesForward = false
            testOnboarding.phase = "welcome"
            tryCompare(setup.page, "objectName", "welcomePage")
            compare(findChild(sidebar, "stepCaption").text, "Step 1 of 3")
            testOnboarding.phase = "finished"
            tryCompare(setup.page, "objectName", "plugInPage")
            compare(findChild(sidebar, "stepCaption").text, "Step 3 of 3")
        }

        function test_thePermissionPageFollowsTheSelectedRequirement() {
            testOnboarding.phase = "requirements"
            testOnboarding.requirements = ["fileSystemExtension", "helper"]
            testOnboarding.selected = "helper"
            testOnboarding.statuses = {helper: "failed"}
            testOnboarding.messages = {helper: "The helper didn't respond."}
            const page = createTemporaryObject(permissionComponent, scene)
            compare(findChild(page, "approvalCaption").text, "APPROVAL 2 OF 2")
            compare(findChild(page, "permissionTitle").text, "Allow the background helper")
            compare(findChild(page, "permissionLead").text, "The helper hands drives over.")
            compare(findChild(page, "stripText").text, "Not turned on yet")
            tryCompare(findChild(page, "failureMessage"), "opacity", 1)
            testOnboarding.restarts = {helper: true}
            compare(findChild(page, "permissionTitle").text, "Restart your computer to finish the update")
            compare(findChild(page, "stripText").text, "Waiting for a restart")
            tryCompare(findChild(page, "failureMessage"), "visible", false)
            testOnboarding.requirements = ["fileSystemExtension"]
            compare(findChild(page, "approvalCaption").visible, false)
            const feedback = signalSpy.createObject(page, {target: page, signalName: "successFeedback"})
            testOnboarding.allSatisfied = true
            tryVerify(() => findChild(page, "onContent") !== null)
            compare(findChild(page, "permissionTitle").text, "Tarsel File System is on")
            testOnboarding.allSatisfied = false
            testOnboarding.allSatisfied = true
            compare(feedback.count, 2)
        }

        function test_theMockCardsPathAndSwitch() {
            const waiting = createTemporaryObject(mockComponent, scene, {path: ["Tarsel", "Settings", "System"]})
            compare(waiting.Accessible.name, "In Tarsel, Settings, System, Approvals: turn on Tarsel File System.")
            compare(findChild(waiting, "border").strokeColor, Qt.rgba(1, 1, 1, 0.08))
            const on = createTemporaryObject(mockComponent, scene, {path: ["Tarsel"], isOn: true})
            verify(Qt.colorEqual(findChild(on, "border").strokeColor, Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.35)))
            compare(findChild(on, "rowSubtitle").color, Theme.green)
        }

        function test_thePlugInPageShowsTheFirstNTFSDrive() {
            const page = createTemporaryObject(plugInComponent, scene)
            compare(page.shownDrive, null)
            testDrives.drives = [drive("sdb1", "native", 10)]
            compare(page.shownDrive, null)
            const feedback = signalSpy.createObject(page, {target: page, signalName: "successFeedback"})
            testDrives.drives = [drive("sdb1", "native", 10), drive("sdc1", "notMounted"), drive("sdd1", "readWrite", 400)]
            compare(page.shownDrive.bsdName, "sdc1")
            compare(feedback.count, 1)
            compare(findChild(page, "accessLine").text, "Not mounted")
            compare(findChild(page, "showInFileManager").enabled, false)
            compare(findChild(page, "usageBar").visible, false)
            testDrives.drives = [drive("sdd1", "readWrite", 400)]
            compare(feedback.count, 1)
            compare(findChild(page, "accessLine").text, "Read & write · 0.4 KB free")
            tryVerify(() => findChild(page, "usageBar").visible)
            verify(findChild(page, "usageBar").writable)
            compare(findChild(page, "readyText").text, "SDD1 is ready. Drag any file onto it in the file manager to try it.")
            testDrives.drives = [drive("sde1", "readOnlyTarsel", 2000)]
            compare(findChild(page, "usageBar").fraction, -1)
        }

        function test_settingsPagesWidthsAndTheLoginNotice() {
            const settings = createTemporaryObject(settingsComponent, scene, {tab: "general"})
            const column = findChild(settings, "settingsColumn")
            compare(column.width, 704)
            compare(column.x, (settings.availableWidth - 704) / 2)
            compare(testLoginItem.refreshes > 0, true)
            const notice = findChild(settings, "loginItemNotice")
            compare(notice.visible, false)
            testLoginItem.status = "requiresApproval"
            tryCompare(notice, "opacity", 1)
            compare(findChild(notice, "noticeDot").color, Theme.amber)
            testLoginItem.problem = "Couldn't write the autostart entry."
            compare(findChild(notice, "noticeDot").color, Theme.red)
            compare(findChild(notice, "noticeText").text, "Couldn't write the autostart entry.")
            settings.tab = "about"
            compare(column.width, 624)
        }

        function test_theSystemPagesIndicatorsAndCheckedAt() {
            testOnboarding.requirements = ["fileSystemExtension", "helper"]
            testOnboarding.statuses = {fileSystemExtension: "satisfied", helper: "failed"}
            const settings = createTemporaryObject(settingsComponent, scene, {tab: "system"})
            const page = settings.page
            const fsRow = findChild(page, "requirement_fileSystemExtension")
            compare(findChild(fsRow, "statusText").text, "On")
            compare(findChild(fsRow, "requirementButton").visible, false)
            const helperRow = findChild(page, "requirement_helper")
            compare(findChild(helperRow, "statusText").text, "Problem")
            // The rows stand one under the other.
            waitForItemPolished(helperRow.parent)
            verify(helperRow.y >= fsRow.y + fsRow.height && fsRow.height > 0)
            compare(helperRow.parent.height, helperRow.y + helperRow.height)
            verify(findChild(page, "helperTools").visible)
            compare(findChild(page, "summary").text, "Something needs your OK")
            compare(findChild(page, "checkedAt").visible, false)
            page.minimumCheck = 50
            testOnboarding.checkAllFinished()
            compare(findChild(page, "checkedAt").visible, false)
            page.checkAgain()
            testOnboarding.checkAllFinished()
            tryCompare(findChild(page, "checkedAt"), "visible", true)
        }

        function test_theAboutLinksStandOneUnderAnother() {
            const settings = createTemporaryObject(settingsComponent, scene, {tab: "about"})
            const card = findChild(settings, "linksCard")
            waitForRendering(card)
            const links = []
            const collect = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "aboutLink")
                        links.push(child)
                    collect(child)
                }
            }
            collect(card)
            verify(links.length >= 2)
            for (let i = 1; i < links.length; ++i) {
                const above = links[i - 1].mapToItem(card, 0, 0).y + links[i - 1].height
                verify(links[i].mapToItem(card, 0, 0).y >= above, links[i].title)
            }
            compare(card.height, links[links.length - 1].mapToItem(card, 0, 0).y + links[links.length - 1].height)
        }

        function test_theSystemPagesCheckRowStandsTogether() {
            const settings = createTemporaryObject(settingsComponent, scene, {tab: "system"})
            const page = settings.page
            const check = findChild(page, "checkAgainButton")
            const turnOn = findChild(page, "turnOnButton")
            waitForItemPolished(check.parent)
            // The buttons stand 10 apart; the summary takes the rest of the row.
            compare(turnOn.x - (check.x + check.width), 10)
            const summary = findChild(page, "summary")
            compare(summary.parent.x, turnOn.x + turnOn.width + 10 + 6)
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
