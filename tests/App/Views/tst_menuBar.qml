import QtQuick
import QtTest
import Tarsel.App

// The tray panel over a test drive list: the status text per lock reason, each drive's state
// text, the switches, Eject All, and the list that scrolls once it reaches 360.
Item {
    id: scene
    width: 340
    height: 800

    TestCase {
        id: test
        name: "MenuBarView"
        when: windowShown

        Component { id: drivesModel; TestDrives {} }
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
        Component { id: panel; MenuBarView {} }

        function drive(bsdName, access, extra) {
            return Object.assign({ bsdName: bsdName, key: "KEY-" + bsdName, name: "Drive " + bsdName,
                                   format: "NTFS", access: access, displayedAccess: access,
                                   isSwitching: false, isEjecting: false, isBusy: false,
                                   nativeWritable: false, totalSize: 1e9, symbol: "externaldrive" },
                                 extra || {})
        }

        function makePanel(drives) {
            const model = createTemporaryObject(drivesModel, test, { drives: drives })
            const onboarding = createTemporaryObject(onboardingModel, test)
            const navigation = createTemporaryObject(navigationModel, test)
            const view = createTemporaryObject(panel, scene, { drives: model, onboarding: onboarding,
                                                              navigation: navigation })
            waitForRendering(view)
            return { view: view, model: model, onboarding: onboarding, navigation: navigation }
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
            ]
        }
        function test_statusTexts(data) {
            const made = makePanel([drive("sdb1", "readOnlyTarsel")])
            made.onboarding.hasChecked = data.checked
            made.onboarding.allSatisfied = data.all
            made.onboarding.isFinishingUpdate = data.finishing
            made.onboarding.needsRestart = data.restart
            compare(findChild(made.view, "statusText").text, data.text)
            compare(findChild(made.view, "statusGroup").opacity, data.opacity)
            // Before the requirements are known the switches stay enabled.
            const locked = data.checked && data.text !== "Ready"
            compare(findChild(rows(made.view)[0], "writeSwitch").enabled, !locked)
        }

        function test_driveStateTexts() {
            const made = makePanel([
                drive("sda1", "readWrite", { freeSpace: 250e6 }),
                drive("sdb1", "readOnlyTarsel"),
                drive("sdc1", "notMounted"),
                drive("sdd1", "native", { format: "exFAT", nativeWritable: true }),
                drive("sde1", "native", { format: "APFS" }),
                drive("sdf1", "readOnlySystem", { isEjecting: true, isBusy: true }),
                drive("sdg1", "readOnlySystem", { freeSpace: 12345, displayedAccess: "readWrite",
                                                  isSwitching: true, isBusy: true }),
                drive("sdh1", "readWrite", { freeSpace: 1, displayedAccess: "readOnlyTarsel",
                                             isSwitching: true, isBusy: true }),
            ])
            const texts = rows(made.view).map(row => findChild(row, "stateText").text)
            compare(texts, ["Read & write · 250 MB free", "Read-only", "Not mounted", "exFAT",
                            "APFS · Read-only", "Ejecting…", "Switching to read & write…",
                            "Switching to read-only…"])
            // Native drives have no switch; a pending switch shows where it goes already.
            const switches = rows(made.view).map(row => findChild(row, "writeSwitch"))
            compare(switches.map(s => s.visible), [true, true, true, false, false, true, true, true])
            compare(switches[6].checked, true)
            compare(switches[7].checked, false)
            compare(switches[1].checked, false)
        }

        function test_switchAndEjectAll() {
            const made = makePanel([drive("sdb1", "readOnlyTarsel"), drive("sdc1", "readWrite")])
            const toggle = findChild(rows(made.view)[0], "writeSwitch")
            mouseClick(toggle)
            compare(made.model.calls, ["switch sdb1 true"])
            mouseClick(findChild(made.view, "ejectAllRow"))
            compare(made.model.calls, ["switch sdb1 true", "ejectAll"])

            // With no drives "Eject All" is disabled and drawn at 40 %.
            const empty = makePanel([])
            const ejectAll = findChild(empty.view, "ejectAllRow")
            compare(ejectAll.enabled, false)
            compare(ejectAll.opacity, 0.4)
            mouseClick(ejectAll)
            compare(empty.model.calls, [])
        }

        function test_listScrollsPast360() {
            const few = makePanel([drive("sdb1", "notMounted"), drive("sdc1", "notMounted")])
            const fewList = findChild(few.view, "driveList")
            verify(fewList.parent.height < 360)
            compare(fewList.contentHeight <= fewList.height, true)

            const many = []
            for (let i = 0; i < 12; ++i)
                many.push(drive("sd" + String.fromCharCode(98 + i) + "1", "notMounted"))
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
