import QtQuick
import QtTest
import Tarsel.App
import Tarsel.App.Testing
import Tarsel.Drives.Testing

// The tray panel over the real drive list (on a double of its services): the status text per lock
// reason, each drive's state text, the switches, Eject All, and the list that scrolls once it
// reaches 360. No case may print a warning.
Item {
    id: scene
    width: 340
    height: 800

    TestCase {
        id: test
        name: "MenuBarView"
        when: windowShown

        Component {
            id: onboardingModel
            QtObject {
                property bool hasChecked: true
                property bool allSatisfied: true
                property bool isFinishingUpdate: false
                property bool needsRestart: false
            }
        }
        Component {
            id: navigationModel
            QtObject {
                property int settingsOpened: 0
                function openSettings() { settingsOpened++ }
            }
        }
        // The panel and its doubles made and destroyed together.
        Component {
            id: panel
            Item {
                readonly property QtObject onboarding: onboardingModel.createObject(this)
                readonly property QtObject navigation: navigationModel.createObject(this)
                property alias view: view
                width: view.width
                height: view.height
                MenuBarView {
                    id: view
                    drives: TestDrives.model
                    onboarding: parent.onboarding
                    navigation: parent.navigation
                }
            }
        }

        function init() { TestShell.reset() }
        function cleanup() { compare(TestShell.takeWarnings(), []) }

        function drive(bsdName, access, extra) {
            return Object.assign({ bsdName: bsdName, name: "Drive " + bsdName, format: "NTFS",
                                   access: access, total: 1e9 }, extra || {})
        }

        // The drive list shows `drives`; the panel over it.
        function makePanel(drives) {
            TestDrives.show(drives)
            const made = createTemporaryObject(panel, scene)
            waitForRendering(made.view)
            return { view: made.view, onboarding: made.onboarding, navigation: made.navigation }
        }

        function rows(view) {
            const list = findChild(view, "driveList")
            const found = []
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                found.push(list.itemAtIndex(i))
            }
            return found
        }

        function test_statusTexts_data() {
            return [
                { tag: "unknown", checked: false, all: false, finishing: false, restart: false, text: "Ready", opacity: 0 },
                { tag: "ready", checked: true, all: true, finishing: false, restart: false, text: "Ready", opacity: 1 },
                { tag: "setup", checked: true, all: false, finishing: false, restart: false, text: "Setup needed", opacity: 1 },
                { tag: "finishing", checked: true, all: false, finishing: true, restart: false, text: "Finishing update…", opacity: 1 },
                { tag: "restart", checked: true, all: true, finishing: false, restart: true, text: "Restart to finish update", opacity: 1 },
                { tag: "a failure on show", checked: true, all: true, finishing: false, restart: false, failure: true, text: "Needs attention", opacity: 1 },
            ]
        }
        function test_statusTexts(data) {
            const made = makePanel([drive("sdb1", "readOnlyTarsel")])
            made.onboarding.hasChecked = data.checked
            made.onboarding.allSatisfied = data.all
            made.onboarding.isFinishingUpdate = data.finishing
            made.onboarding.needsRestart = data.restart
            if (data.failure)
                TestDrives.presentError({ bsdName: "sdb1", operation: "switchAccess", enabling: true,
                                          message: "DRIVE couldn't be mounted." })
            compare(findChild(made.view, "statusText").text, data.text)
            compare(findChild(made.view, "statusGroup").opacity, data.opacity)
            // Before the requirements are known the switches stay enabled.
            const locked = data.checked && data.text !== "Ready" && !data.failure
            compare(findChild(rows(made.view)[0], "writeSwitch").enabled, !locked)
        }

        function test_driveStateTexts() {
            const made = makePanel([
                drive("sda1", "readWrite", { free: 250e6 }),
                drive("sdb1", "readOnlyTarsel"),
                drive("sdc1", "notMounted"),
                drive("sdd1", "native", { format: "exFAT", nativeWritable: true }),
                drive("sde1", "native", { format: "APFS" }),
                drive("sdf1", "readOnlySystem"),
                drive("sdg1", "readOnlySystem", { free: 12345 }),
                drive("sdh1", "readWrite", { free: 1 }),
            ])
            // An eject the services hold, and two switches marked as running.
            TestDrives.hold()
            TestDrives.model.eject("sdf1", false)
            TestDrives.beginSwitch("sdg1", true)
            TestDrives.beginSwitch("sdh1", false)
            const texts = () => rows(made.view).map(row => findChild(row, "stateText").text)
            tryVerify(() => texts()[5] === "Ejecting…", 5000, "the eject runs")
            compare(texts(), ["Read & write · 250 MB free", "Read-only", "Not mounted", "exFAT",
                              "APFS · Read-only", "Ejecting…", "Switching to read & write…",
                              "Switching to read-only…"])
            // Native drives have no switch; a pending switch shows where it goes already.
            const switches = rows(made.view).map(row => findChild(row, "writeSwitch"))
            compare(switches.map(s => s.visible), [true, true, true, false, false, true, true, true])
            compare(switches[6].checked, true)
            compare(switches[7].checked, false)
            compare(switches[1].checked, false)
            TestDrives.release()
            tryCompare(TestDrives.model.drives, "length", 7)
        }

        function test_switchAndEjectAll() {
            const made = makePanel([drive("sdb1", "readOnlyTarsel"), drive("sdc1", "readWrite")])
            const toggle = findChild(rows(made.view)[0], "writeSwitch")
            mouseClick(toggle)
            tryCompare(TestDrives, "calls", ["enableReadWrite sdb1"])
            tryVerify(() => {
                const sdb1 = TestDrives.model.driveMap("sdb1")
                return sdb1.access === "readWrite" && !sdb1.isSwitching
            }, 5000, "the switch ends")
            // The rows are made again for the new state.
            compare(findChild(rows(made.view)[0], "writeSwitch").checked, true)
            const ejectAll = findChild(made.view, "ejectAllRow")
            mouseClick(ejectAll)
            tryCompare(TestDrives, "calls", ["enableReadWrite sdb1", "eject sdb1", "eject sdc1"])

            // With no drives left "Eject All" is disabled and drawn at 40 %.
            tryCompare(ejectAll, "enabled", false)
            compare(ejectAll.opacity, 0.4)
            mouseClick(ejectAll)
            compare(TestDrives.calls, ["enableReadWrite sdb1", "eject sdb1", "eject sdc1"])
        }

        function test_listScrollsPast360() {
            const few = makePanel([drive("sdb1", "notMounted"), drive("sdc1", "notMounted")])
            const fewList = findChild(few.view, "driveList")
            verify(fewList.parent.height < 360)
            compare(fewList.contentHeight <= fewList.height, true)

            const many = []
            for (let i = 0; i < 12; ++i)
                many.push(drive("sd" + String.fromCharCode(98 + i) + "1", "notMounted"))
            TestShell.reset()
            const made = makePanel(many)
            const list = findChild(made.view, "driveList")
            compare(list.parent.height, 360)
            verify(list.contentHeight > list.height)
            list.flick(0, -3000)
            tryVerify(() => !list.moving)
            verify(list.contentY > 0)
        }
    }
}
