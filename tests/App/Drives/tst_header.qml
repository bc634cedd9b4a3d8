import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Drives

// The title band's controls: the search field over a browser (edits, Return, Escape, the clear
// button) and the write-on-connect pill, as wide for "On" as for "Off". No case may print a
// warning.
Item {
    id: scene
    width: 600
    height: 120

    QtObject {
        id: browser
        property string query: ""
        property bool searchWholeDrive: false
        property var root: ({ title: "Photos" })
    }
    QtObject {
        id: navigation
        property bool showsSideBySide: false
    }
    QtObject {
        id: driveList
        property bool autoEnableWriteAccess: false
    }

    FileToolbar {
        id: toolbar
        y: 10
        model: browser
        navigation: navigation
    }
    WriteOnConnectPill {
        id: pill
        y: 60
        drives: driveList
    }

    HeaderAccessory {
        id: accessory
        x: 300
        showsMainWindow: false
        viewer: QtObject { property bool isOpen: true }
    }

    TestCase {
        name: "Header"
        when: windowShown

        function init() {
            browser.query = ""
            browser.searchWholeDrive = false
            scene.forceActiveFocus()
        }

        function test_search() {
            const field = findChild(toolbar, "searchField")
            const clear = findChild(toolbar, "clearSearch")
            compare(field.placeholderText, "Search Photos")
            verify(!clear.visible, "no clear button without text")

            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(!browser.searchWholeDrive, "Return in an empty field does nothing")

            keySequence("c,a,t")
            compare(browser.query, "cat", "every edit sets the query")
            verify(clear.visible)
            keyClick(Qt.Key_Return)
            verify(browser.searchWholeDrive, "Return with text searches the whole drive")

            mouseClick(clear)
            compare(browser.query, "")
            compare(field.text, "")
            verify(field.activeFocus, "the clear button leaves the focus where it was")
            verify(browser.searchWholeDrive, "the toolbar never turns whole-drive search off")

            keySequence("d,o,g")
            compare(browser.query, "dog")
            keyClick(Qt.Key_Escape)
            compare(browser.query, "")
            compare(field.text, "")
            verify(!field.activeFocus, "Escape gives up the focus")
        }

        function test_findShortcutFocusesTheField() {
            const field = findChild(toolbar, "searchField")
            verify(!field.activeFocus)
            keySequence(StandardKey.Find)
            verify(field.activeFocus)
        }

        function test_pillKeepsItsWidth() {
            const state = findChild(pill, "writeOnConnectState")
            driveList.autoEnableWriteAccess = false
            const off = pill.width
            compare(state.text, "Off")
            compare(state.color, Theme.textSecondary)
            mouseClick(pill)
            verify(driveList.autoEnableWriteAccess, "a click flips the setting")
            compare(state.text, "On")
            compare(state.color, Theme.accentHover)
            compare(pill.width, off, "as wide for On as for Off")
            verify(off > 0)
        }

        function test_setupShowsOnlyTheHelpPill() {
            const help = findChild(accessory, "needHelpButton")
            verify(help, "the help pill, even with the viewer open")
            verify(help.help.startsWith("Open the setup guide on "))
            verify(!findChild(accessory, "viewerClose"))
            // Once the main window shows, the open viewer's toolbar takes the place.
            accessory.showsMainWindow = true
            tryVerify(() => findChild(accessory, "viewerToolbar") !== null)
            tryVerify(() => !findChild(accessory, "needHelpButton"))
            accessory.showsMainWindow = false
        }

        function test_viewModeButtons() {
            const sideBySide = findChild(toolbar, "viewSideBySide")
            const icons = findChild(toolbar, "viewAsIcons")
            mouseClick(sideBySide)
            verify(navigation.showsSideBySide)
            verify(sideBySide.isOn && !icons.isOn)
            mouseClick(sideBySide)
            verify(navigation.showsSideBySide, "pressed again: nothing changes")
            mouseClick(icons)
            verify(!navigation.showsSideBySide, "icons leaves side by side")
            verify(icons.isOn)
        }
    }
}
