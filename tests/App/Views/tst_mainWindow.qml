import QtQuick
import QtTest
import Tarsel.App

// The main window's view over test models: the 280-wide sidebar and its 1-point hairline, the
// footer's status per lock reason, the alert of a failed drive operation with its Force buttons,
// and the transfer centre's questions.
Item {
    id: scene
    width: 1080
    height: 720

    Rectangle { anchors.fill: parent; color: "#1C1C1E" }

    Component { id: drivesModel; TestDrives {} }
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
        id: navigationModel
        QtObject {
            property bool showsSettings: false
            property string settingsTab: "general"
            property var sidebarItem: null
            function openSettings() { showsSettings = true }
        }
    }
    Component {
        id: transfersModel
        QtObject {
            property var prompt: ({})
            property var resolved: []
            function resolve(value) { resolved = resolved.concat([value]); prompt = ({}) }
        }
    }
    // The view and its models made and destroyed together.
    Component {
        id: fixture
        Item {
            anchors.fill: parent
            readonly property QtObject drives: drivesModel.createObject(this)
            readonly property QtObject onboarding: onboardingModel.createObject(this)
            readonly property QtObject navigation: navigationModel.createObject(this)
            readonly property QtObject transfers: transfersModel.createObject(this)
            property alias view: view
            MainWindowView {
                id: view
                anchors.fill: parent
                drives: parent.drives
                onboarding: parent.onboarding
                navigation: parent.navigation
                transfers: parent.transfers
            }
        }
    }

    TestCase {
        id: test
        name: "MainWindowView"
        when: windowShown

        function make() {
            const made = createTemporaryObject(fixture, scene)
            waitForRendering(made.view)
            return made
        }

        function near(color, hex) {
            const want = Qt.color(hex)
            return Math.abs(color.r - want.r) < 3 / 255 && Math.abs(color.g - want.g) < 3 / 255
                && Math.abs(color.b - want.b) < 3 / 255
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
            ]
        }
        function test_footerStatus(data) {
            const made = make()
            made.onboarding.hasChecked = data.checked
            made.onboarding.allSatisfied = data.all
            made.onboarding.isFinishingUpdate = data.finishing
            made.onboarding.needsRestart = data.restart
            const title = findChild(made.view, "statusTitle")
            tryCompare(title, "text", data.title)
            verify(Qt.colorEqual(title.color, data.color), String(title.color))
            verify(Qt.colorEqual(findChild(made.view, "statusDot").color, data.color))
        }

        function test_driveAlert_data() {
            return [
                { tag: "failed eject", error: { operation: "eject", canForce: true, recovery: "Close it.", detail: "EBUSY" },
                  message: "Close it.\n\nDetails: EBUSY", buttons: ["Force Eject", "Cancel"], calls: ["eject sdb1 force"] },
                { tag: "failed switch", error: { operation: "switchAccess", enabling: true, canForce: true, detail: "EBUSY" },
                  message: "Details: EBUSY", buttons: ["Force", "Cancel"], calls: ["switch sdb1 true force"] },
                { tag: "not forceable", error: { operation: "eject", canForce: false },
                  message: "", buttons: ["OK"], calls: [] },
                { tag: "drive unplugged", unplugged: true, error: { operation: "eject", canForce: true },
                  message: "", buttons: ["Force Eject", "Cancel"], calls: [] },
            ]
        }
        function test_driveAlert(data) {
            const made = make()
            const sdb1 = { bsdName: "sdb1", key: "UUID-1", name: "Backup", access: "readWrite" }
            made.drives.drives = data.unplugged ? [] : [sdb1]
            made.drives.presentedError = Object.assign({ message: "Backup can't be ejected.",
                                                         bsdName: "sdb1", key: "UUID-1" }, data.error)
            const alert = findChild(made.view, "driveAlert")
            tryCompare(alert, "opened", true)
            compare(alert.title, "Backup can't be ejected.")
            compare(alert.message, data.message)
            compare(alert.buttons.map(button => button.title), data.buttons)
            const first = findChild(alert.contentItem, "alertButton0")
            waitForItemPolished(first.parent)
            mouseClick(first)
            compare(made.drives.calls, data.calls)
            tryCompare(alert, "visible", false)
        }

        function test_transferPrompt() {
            const made = make()
            made.transfers.prompt = { title: "Replace “a.txt”?", message: "It exists.",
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
            compare(made.transfers.resolved, [2])
            tryCompare(prompt, "visible", false)
        }
    }
}
