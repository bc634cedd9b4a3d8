import QtQuick
import QtTest
import Tarsel.Design
import Tarsel.Setup
import Tarsel.Setup.Testing

// The language picker over the real settings file: the list's rows, the pick stored at once when
// it is the running language, the footer and its button in the target language, copies holding
// the relaunch back. The test runs in English (LANGUAGE=en) with no stored choice.
Item {
    id: scene
    width: 400
    height: 700

    QtObject {
        id: centre
        property bool hasActiveJobs: false
    }

    Component {
        id: listComponent
        LanguageList { transfers: centre }
    }
    Component {
        id: buttonComponent
        LanguageButton { x: 50; y: 20; transfers: centre }
    }

    TestCase {
        name: "LanguagePicker"
        when: windowShown

        function init() {
            centre.hasActiveJobs = false
            Relaunches.reset()
        }

        function row(list, name) { return findChild(list, name) }

        function test_noChoiceSelectsSameAsSystemWithoutFooter() {
            const list = createTemporaryObject(listComponent, scene)
            list.model.select("")
            const fresh = createTemporaryObject(listComponent, scene)
            compare(fresh.model.pick, "")
            verify(row(fresh, "sameAsSystem").selected)
            verify(!row(fresh, "language_en").selected)
            compare(row(fresh, "language_en").subtitle, "")
            compare(row(fresh, "language_es").subtitle, "Spanish")
            verify(!fresh.model.hasChange)
            compare(findChild(fresh, "footer").visible, false)
        }

        function test_pickingTheRunningLanguageStoresItAtOnce() {
            const list = createTemporaryObject(listComponent, scene)
            mouseClick(row(list, "language_en"))
            compare(list.model.pick, "en")
            verify(!list.model.hasChange)
            const again = createTemporaryObject(listComponent, scene)
            compare(again.model.pick, "en")
            verify(row(again, "language_en").selected)
            mouseClick(row(again, "sameAsSystem"))
            compare(createTemporaryObject(listComponent, scene).model.pick, "")
        }

        function test_anotherLanguageShowsTheFooterInThatLanguage() {
            const list = createTemporaryObject(listComponent, scene)
            mouseClick(row(list, "language_de"))
            verify(list.model.hasChange)
            tryCompare(findChild(list, "footer"), "visible", true)
            const holder = findChild(list, "footerHolder")
            tryVerify(() => holder.height === findChild(list, "footer").implicitHeight)
            compare(findChild(list, "footerMessage").text, "Tarsel closes and opens again in German.")
            compare(findChild(list, "reopenButton").text, "Auf Deutsch neu öffnen")
            // Not stored until the reopen button.
            compare(createTemporaryObject(listComponent, scene).model.pick, "")
            mouseClick(findChild(list, "reopenButton"))
            compare(Relaunches.count, 1)
            compare(createTemporaryObject(listComponent, scene).model.pick, "de")
            list.model.select("")
            compare(createTemporaryObject(listComponent, scene).model.pick, "")
        }

        function test_copiesRunningHoldTheRelaunchBack() {
            const list = createTemporaryObject(listComponent, scene)
            list.forceActiveFocus()
            centre.hasActiveJobs = true
            mouseClick(row(list, "language_fr"))
            compare(findChild(list, "footerMessage").text,
                    "Wait until the copies finish: Tarsel closes and opens again to change language.")
            compare(findChild(list, "reopenButton").enabled, false)
            keyClick(Qt.Key_Return)
            mouseClick(findChild(list, "reopenButton"))
            compare(Relaunches.count, 0)
            verify(!list.model.reopen())
            compare(createTemporaryObject(listComponent, scene).model.pick, "")
            centre.hasActiveJobs = false
            compare(findChild(list, "reopenButton").enabled, true)
            keyClick(Qt.Key_Return)
            compare(Relaunches.count, 1)
            list.model.select("")
        }

        function test_theButtonOpensAFreshListEachTime() {
            const button = createTemporaryObject(buttonComponent, scene)
            verify(!button.isOpen)
            mouseClick(button)
            tryCompare(button, "isOpen", true)
            const popup = findChild(button, "languagePopup")
            let list = findChild(popup.contentItem, "language_tr")
            verify(list !== null)
            mouseClick(list)
            keyClick(Qt.Key_Escape)
            tryCompare(button, "isOpen", false)
            mouseClick(button)
            tryCompare(button, "isOpen", true)
            // The unapplied pick is forgotten.
            const sameAsSystem = findChild(popup.contentItem, "sameAsSystem")
            verify(sameAsSystem.selected)
            compare(Relaunches.count, 0)
        }
    }
}
