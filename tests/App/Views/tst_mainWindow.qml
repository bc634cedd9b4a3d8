import QtQuick
import QtTest
import Tarsel.App
import Tarsel.App.Testing
import Tarsel.Design
import Tarsel.Drives.Testing

// The main window's view over the real drive list (on a double of its services), the real
// navigation and files workspace, with setup and the transfer centre as doubles: the 280-wide
// sidebar and its 1-point hairline, the footer's status per lock reason, the alert of a failed
// drive operation with its Force buttons, the transfer centre's questions, and how the sidebar's
// choice reaches the pane. No case may print a warning.
Item {
    id: scene
    width: 1080
    height: 720

    Rectangle { anchors.fill: parent; color: "#1C1C1E" }

    Component {
        id: onboardingModel
        QtObject {
            property string phase: "finished"
            property bool hasChecked: true
            property bool allSatisfied: true
            property bool isFinishingUpdate: false
            property bool needsRestart: false
        }
    }
    Component {
        id: transfersModel
        QtObject {
            property var prompt: ({})
            property var resolved: []
            function resolve(id, value) { resolved = resolved.concat([id + ":" + value]); prompt = ({}) }
        }
    }
    // The view and its models made and destroyed together.
    Component {
        id: fixture
        Item {
            anchors.fill: parent
            readonly property QtObject onboarding: onboardingModel.createObject(this)
            readonly property QtObject transfers: transfersModel.createObject(this)
            property alias view: view
            MainWindowView {
                id: view
                anchors.fill: parent
                drives: TestDrives.model
                onboarding: parent.onboarding
                navigation: TestShell.navigation
                transfers: parent.transfers
                phones: TestDrives.phones
                workspace: TestShell.workspace
            }
        }
    }

    Component {
        id: footerComponent
        SidebarFooter {
            width: 200
            height: 52
            drives: TestDrives.model
            navigation: TestShell.navigation
        }
    }
    Component {
        id: alertComponent
        AlertPanel {}
    }

    TestCase {
        id: test
        name: "MainWindowView"
        when: windowShown

        function init() { TestShell.reset() }
        function cleanup() { compare(TestShell.takeWarnings(), []) }

        function make() {
            const made = createTemporaryObject(fixture, scene)
            waitForRendering(made.view)
            return made
        }

        function near(color, wanted, tolerance) {
            const want = typeof wanted === "string" ? Qt.color(wanted) : wanted
            const t = tolerance === undefined ? 3 / 255 : tolerance
            return Math.abs(color.r - want.r) < t && Math.abs(color.g - want.g) < t
                && Math.abs(color.b - want.b) < t
        }

        function test_sidebarAndHairline() {
            const made = make()
            const image = grabImage(made.view)
            // Sidebar (#252527) up to 279, the hairline (white at 8 % over the background) at 280,
            // the pane (#1C1C1E) from 281.
            verify(near(image.pixel(279, 400), "#252527"), String(image.pixel(279, 400)))
            verify(near(image.pixel(280, 400), "#2E2E30"), String(image.pixel(280, 400)))
            verify(near(image.pixel(281, 400), "#1C1C1E"), String(image.pixel(281, 400)))
            // The app icon in the sidebar's header loads from the design module.
            const header = findChild(made.view, "sidebarHeader")
            const icon = header.children[0].children[0]
            compare(icon.status, Image.Ready)
            compare(icon.width, 24)
        }

        function test_footerStatus_data() {
            return [
                { tag: "not checked yet", checked: false, all: false, finishing: false, restart: false, title: "Ready", color: "#30D158" },
                { tag: "ready", checked: true, all: true, finishing: false, restart: false, title: "Ready", color: "#30D158" },
                { tag: "setup", checked: true, all: false, finishing: false, restart: false, title: "Setup needed", color: "#FFB020" },
                { tag: "finishing", checked: true, all: false, finishing: true, restart: false, title: "Finishing update…", color: "#A1A1A6" },
                { tag: "restart", checked: true, all: true, finishing: false, restart: true, title: "Restart needed", color: "#FFB020" },
                { tag: "a failure on show", checked: true, all: true, finishing: false, restart: false, failure: true, title: "Needs attention", color: "#FFB020" },
            ]
        }
        function test_footerStatus(data) {
            const made = make()
            made.onboarding.hasChecked = data.checked
            made.onboarding.allSatisfied = data.all
            made.onboarding.isFinishingUpdate = data.finishing
            made.onboarding.needsRestart = data.restart
            if (data.failure)
                TestDrives.presentError({ bsdName: "sdb1", operation: "eject", enabling: false,
                                          message: "ONE couldn't be ejected." })
            const title = findChild(made.view, "statusTitle")
            tryCompare(title, "text", data.title)
            verify(Qt.colorEqual(title.color, data.color), String(title.color))
            verify(Qt.colorEqual(findChild(made.view, "statusDot").color, data.color))
        }

        // Longer texts (a translation) stay inside: the footer's status is cut short, an alert's
        // buttons that don't fit in a row stand one under the other.
        function test_longTextsStayInside() {
            const onboarding = onboardingModel.createObject(scene)
            onboarding.hasChecked = true
            onboarding.allSatisfied = false
            onboarding.isFinishingUpdate = true
            const footer = createTemporaryObject(footerComponent, scene, { onboarding: onboarding })
            const title = findChild(footer, "statusTitle")
            tryCompare(title, "text", "Finishing update…")
            waitForItemPolished(title.parent)
            verify(title.truncated)
            verify(title.mapToItem(footer, 0, 0).x + title.width <= footer.width)

            const alert = createTemporaryObject(alertComponent, scene, {
                title: "Backup",
                buttons: [{ title: "A button with a very long title", role: "destructive" },
                          { title: "Another long title" }] })
            alert.open()
            tryCompare(alert, "opened", true)
            const first = findChild(alert.contentItem, "alertButton0")
            const second = findChild(alert.contentItem, "alertButton1")
            waitForItemPolished(first.parent)
            for (const button of [first, second]) {
                const x = button.mapToItem(alert.contentItem, 0, 0).x
                verify(x >= 0 && x + button.width <= alert.contentItem.width, button.text)
            }
            verify(second.mapToItem(first, 0, 0).y >= first.height)
            alert.close()
            // Short titles keep their row, in their order.
            const row = createTemporaryObject(alertComponent, scene, {
                title: "Backup", buttons: [{ title: "Force" }, { title: "Cancel" }] })
            row.open()
            tryCompare(row, "opened", true)
            const force = findChild(row.contentItem, "alertButton0")
            const cancel = findChild(row.contentItem, "alertButton1")
            waitForItemPolished(force.parent)
            compare(cancel.mapToItem(force, 0, 0).y, 0)
            verify(cancel.mapToItem(force, 0, 0).x > force.width)
            row.close()
        }

        function test_driveAlert_data() {
            return [
                { tag: "failed eject", error: { operation: "eject", canForce: true, recovery: "Close it.", detail: "EBUSY" },
                  message: "Close it.\n\nDetails: EBUSY", buttons: ["Force Eject", "Cancel"], calls: ["eject sdb1 force"] },
                { tag: "failed switch", error: { operation: "switchAccess", enabling: true, canForce: true, detail: "EBUSY" },
                  message: "Details: EBUSY", buttons: ["Force", "Cancel"], calls: ["enableReadWrite sdb1 force"] },
                { tag: "failed switch to read-only", error: { operation: "switchAccess", enabling: false, canForce: true },
                  message: "", buttons: ["Force", "Cancel"], calls: ["makeReadOnly sdb1 force"] },
                { tag: "not forceable", error: { operation: "eject", canForce: false },
                  message: "", buttons: ["OK"], calls: [] },
                { tag: "drive unplugged", unplugged: true, error: { operation: "eject", canForce: true },
                  message: "", buttons: ["Force Eject", "Cancel"], calls: [] },
            ]
        }
        function test_driveAlert(data) {
            const made = make()
            TestDrives.show(data.unplugged ? [] : [{ bsdName: "sdb1", name: "Backup", access: "readOnlyTarsel" }])
            TestDrives.presentError(Object.assign({ message: "Backup can't be ejected.", bsdName: "sdb1" }, data.error))
            const alert = findChild(made.view, "driveAlert")
            tryCompare(alert, "opened", true)
            compare(alert.title, "Backup can't be ejected.")
            compare(alert.message, data.message)
            compare(alert.buttons.map(button => button.title), data.buttons)
            const first = findChild(alert.contentItem, "alertButton0")
            waitForItemPolished(first.parent)
            mouseClick(first)
            compare(TestDrives.model.presentedError, {})
            tryCompare(alert, "visible", false)
            // A forced retry reaches the services on a later turn; the others start nothing.
            if (data.calls.length > 0)
                tryCompare(TestDrives, "calls", data.calls)
            else
                compare(TestDrives.calls, [])
        }

        // A busy drive's eject fails in the services; the model's own error offers Force Eject,
        // and Cancel leaves the drive alone.
        function test_aBusyEjectOffersForceThroughTheModel_data() {
            return [
                { tag: "force", button: 0, calls: ["eject sdb1", "eject sdb1 force"] },
                { tag: "cancel", button: 1, calls: ["eject sdb1"] },
            ]
        }
        function test_aBusyEjectOffersForceThroughTheModel(data) {
            const made = make()
            TestDrives.show([{ bsdName: "sdb1", name: "Backup", access: "readWrite" }])
            TestDrives.failNext("eject", "deviceBusy", "Backup can't be ejected.", "target is busy")
            TestDrives.model.eject("sdb1", false)
            const alert = findChild(made.view, "driveAlert")
            tryCompare(alert, "opened", true)
            compare(alert.title, "Backup can't be ejected.")
            compare(alert.message, "Close any apps or file manager windows using the drive and try again, "
                    + "or choose \"Force\" to unmount it anyway.\n\nDetails: target is busy")
            compare(alert.buttons.map(button => button.title), ["Force Eject", "Cancel"])
            const button = findChild(alert.contentItem, "alertButton" + data.button)
            waitForItemPolished(button.parent)
            mouseClick(button)
            tryCompare(alert, "visible", false)
            if (data.button === 0) {
                tryCompare(TestDrives, "calls", data.calls)
                tryCompare(TestDrives.model, "drives", [])
            } else {
                compare(TestDrives.calls, data.calls)
                compare(TestDrives.model.drives.length, 1)
            }
        }

        function test_transferPrompt() {
            const made = make()
            made.transfers.prompt = { id: "p1", title: "Replace “a.txt”?", message: "It exists.",
                                      choices: [{ title: "Skip", role: "cancel", value: 0 },
                                                { title: "Replace", role: "destructive", value: 1 },
                                                { title: "Keep Both", role: "none", value: 2 }] }
            const prompt = findChild(made.view, "prompt")
            tryCompare(prompt, "opened", true)
            const titles = [0, 1, 2].map(i => findChild(prompt.contentItem, "alertButton" + i).text)
            compare(titles, ["Skip", "Replace", "Keep Both"])
            // Escape closes nothing: the question stays until a choice answers it.
            keyClick(Qt.Key_Escape)
            wait(0)
            compare(prompt.visible, true)
            compare(made.transfers.resolved, [])
            mouseClick(findChild(prompt.contentItem, "alertButton2"))
            compare(made.transfers.resolved, ["p1:2"])
            tryCompare(prompt, "visible", false)
        }

        function twoDrives() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite", free: 10e9,
                               mountPoint: TestShell.makeFolder("ONE") },
                             { bsdName: "sdc1", name: "TWO", access: "readOnlyTarsel", free: 20e9,
                               mountPoint: TestShell.makeFolder("TWO") }])
            return TestDrives.model.drives
        }
        function at(view, item) { return item.mapToItem(view, 4, item.height / 2) }

        function test_withoutAStoredChoiceTheFirstDriveIsShown() {
            const drives = twoDrives()
            const made = make()
            const one = findChild(made.view, "driveRow_sdb1")
            const two = findChild(made.view, "driveRow_sdc1")
            tryCompare(one, "isSelected", true)
            compare(two.isSelected, false)
            compare(TestShell.navigation.sidebarItem, "")
            // The Files tab: the files pane over the primary browser, at the drive's mount point.
            const files = findChild(made.view, "filesPane")
            tryCompare(files, "visible", true)
            compare(files.opacity, 1)
            compare(files.model, TestShell.workspace.primary)
            tryCompare(TestShell.workspace.primary, "folder", "file://" + drives[0].mountPoint)
            compare(TestShell.workspace.primary.isWritable, true)
            compare(findChild(made.view, "emptyState").visible, false)
            // The selection's highlight lies behind the first row only.
            waitForRendering(made.view)
            const image = grabImage(made.view)
            verify(near(image.pixel(at(made.view, one).x, at(made.view, one).y), Theme.raisedPressed, 0.03),
                   "selected " + image.pixel(at(made.view, one).x, at(made.view, one).y))
            verify(near(image.pixel(at(made.view, two).x, at(made.view, two).y), Theme.panel, 0.03),
                   "not selected " + image.pixel(at(made.view, two).x, at(made.view, two).y))

            // The Overview tab: the drive's page, the browser kept but hidden.
            TestShell.navigation.driveTab = "overview"
            const detail = findChild(made.view, "driveDetail")
            verify(detail)
            compare(detail.bsdName, "sdb1")
            tryCompare(detail, "visible", true)
            tryCompare(files, "opacity", 0)
            compare(TestShell.workspace.primary.folder, "file://" + drives[0].mountPoint)
        }

        // A tool of the drive page's card opens its sheet over the window; Escape closes it.
        function test_aToolOpensItsSheetOverTheWindow() {
            twoDrives()
            const made = make()
            TestShell.navigation.driveTab = "overview"
            const tools = findChild(made.view, "toolsCard")
            tryVerify(() => tools !== null && tools.visible && tools.width > 0)
            const check = findChild(tools, "tool_check")
            mouseClick(check)
            compare(TestShell.navigation.driveToolKind, "check")
            const popup = findChild(made.view, "driveToolSheet")
            tryCompare(popup, "opened", true)
            compare(popup.sheet.objectName, "checkSheet")
            compare(findChild(popup.sheet, "driveLine").text.indexOf("ONE · NTFS · "), 0)
            keyClick(Qt.Key_Escape)
            tryCompare(TestShell.navigation, "driveToolKind", "")
            tryCompare(popup, "visible", false)
        }

        // Disk health opens for any drive and closes with Return.
        function test_theHealthSheetOpensOverTheWindow() {
            twoDrives()
            const made = make()
            TestShell.navigation.driveTab = "overview"
            const tools = findChild(made.view, "toolsCard")
            tryVerify(() => tools !== null && tools.visible && tools.width > 0)
            mouseClick(findChild(tools, "tool_health"))
            compare(TestShell.navigation.driveToolKind, "health")
            const popup = findChild(made.view, "driveToolSheet")
            tryCompare(popup, "opened", true)
            compare(popup.sheet.objectName, "healthSheet")
            tryVerify(() => findChild(popup.sheet, "reportView").visible, 20000)
            compare(findChild(popup.sheet, "headline").text, "Health data isn't available for this drive")
            keyClick(Qt.Key_Return)
            tryCompare(TestShell.navigation, "driveToolKind", "")
            tryCompare(popup, "visible", false)
        }

        function test_choosingAPlaceShowsThePlace() {
            twoDrives()
            const made = make()
            const documents = findChild(made.view, "placeRow_place:documents")
            verify(documents)
            mouseClick(documents)
            compare(TestShell.navigation.sidebarItem, "place:documents")
            tryCompare(documents, "isSelected", true)
            compare(findChild(made.view, "driveRow_sdb1").isSelected, false)
            tryCompare(TestShell.workspace.primary, "folder", "file://" + TestShell.home + "/Documents")
            compare(TestShell.workspace.primary.isWritable, true)
            const files = findChild(made.view, "filesPane")
            compare(files.visible, true)
            compare(files.drive, null)
            // A place has no Files / Overview switch.
            compare(findChild(made.view, "driveTabs").parent.visible, false)
        }

        function test_theSetupBannerSitsAboveTheOverviewPage() {
            twoDrives()
            const made = make()
            made.onboarding.allSatisfied = false
            TestShell.navigation.driveTab = "overview"
            const banner = findChild(made.view, "lockBanner")
            const holder = findChild(made.view, "bannerHolder")
            tryCompare(holder, "opacity", 1)
            compare(banner.reason, "setupIncomplete")
            const detail = findChild(made.view, "driveDetail")
            tryCompare(detail, "visible", true)
            // The page starts below the banner, which lies in the pane, right of the sidebar.
            const bannerBox = banner.mapToItem(made.view, 0, 0, banner.width, banner.height)
            tryVerify(() => detail.mapToItem(made.view, 0, 0).y >= bannerBox.y + bannerBox.height)
            verify(bannerBox.x > 281)
            // Setup's reason reaches the page: its switch is off limits.
            const toggle = findChild(detail, "accessSwitch")
            compare(toggle.enabled, false)
        }

        function test_withoutDrivesTheEmptyStateShows() {
            TestDrives.show([])
            const made = make()
            const empty = findChild(made.view, "emptyState")
            tryCompare(empty, "opacity", 1)
            compare(empty.visible, true)
            compare(findChild(made.view, "filesPane").visible, false)
            compare(findChild(made.view, "drivesPlaceholder").visible, true)
            compare(findChild(made.view, "drivesCount").visible, false)
        }

        // A new drive's row fades in while it moves down into place; the count's new number
        // slides in and settles.
        function test_aNewDriveEntersAndTheCountChanges() {
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite" }])
            const made = make()
            const number = findChild(made.view, "drivesCountText")
            tryCompare(number, "text", "1")
            TestDrives.show([{ bsdName: "sdb1", name: "ONE", access: "readWrite" },
                             { bsdName: "sdc1", name: "TWO", access: "readWrite" }])
            const row = findChild(made.view, "driveRow_sdc1")
            verify(row)
            tryCompare(row, "opacity", 1)
            tryCompare(row.transform[0], "y", 0)
            tryCompare(number, "text", "2")
            tryCompare(number, "slide", 0)
            tryCompare(number, "opacity", 1)
        }
    }
}
