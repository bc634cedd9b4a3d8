import QtQuick
import QtQuick.Layouts
import QtTest
import Tarsel.Design

Item {
    id: scene
    width: 400
    height: 400

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component { id: wordmark; Wordmark { x: 10; y: 10 } }
    Component { id: sectionLabel; SectionLabel {} }
    Component {
        id: titledColumn
        ColumnLayout {
            width: 120
            spacing: 0
            property alias title: title
            property alias lead: lead
            property alias below: below
            PageTitle { id: title; Layout.fillWidth: true; text: "A title long enough to wrap in a narrow column" }
            LeadText { id: lead; Layout.fillWidth: true; text: "A lead paragraph long enough to wrap as well" }
            Item { id: below; implicitHeight: 10 }
        }
    }

    TestCase {
        name: "Brand"
        when: windowShown

        function cleanup() { Qt.uiLanguage = "" }

        function test_wordmarkOutline_data() {
            return [
                { tag: "10", size: 10, outline: 0.5 },
                { tag: "40", size: 40, outline: 1.2 },
            ]
        }
        function test_wordmarkOutline(data) {
            const mark = createTemporaryObject(wordmark, scene, { size: data.size })
            fuzzyCompare(mark.outlineWidth, data.outline, 1e-9)
            const badge = mark.children[1]
            fuzzyCompare(badge.height, 0.97 * data.size, 1e-9)
            // The badge sits centred against the lead run.
            const lead = mark.children[0]
            fuzzyCompare(badge.y + badge.height / 2, lead.y + lead.height / 2, 0.5)
            compare(mark.spacing, 0.1 * data.size)
        }

        function test_wordmarkIsOneAccessibleElement() {
            const mark = createTemporaryObject(wordmark, scene, { size: 40 })
            compare(mark.Accessible.name, "Tarsel")
            for (let i = 0; i < mark.children.length; ++i)
                verify(mark.children[i].Accessible.ignored, "child " + i)
        }

        function test_wordmarkBadgeIsOrange() {
            const mark = createTemporaryObject(wordmark, scene, { size: 40 })
            waitForRendering(mark)
            const badge = mark.children[1]
            const image = grabImage(mark)
            // Just inside the outline, near the top: the gradient's light end.
            const p = image.pixel(badge.x + badge.width / 2, badge.y + 2.5)
            verify(p.r > 0.9 && p.g > 0.45 && p.g < 0.65 && p.b < 0.35, "badge top " + p)
        }

        function test_sectionLabelCapitals_data() {
            return [
                { tag: "English", language: "en_US", text: "drives in use", shown: "DRIVES IN USE" },
                { tag: "Turkish", language: "tr_TR", text: "sürücü bilgisi", shown: "SÜRÜCÜ BİLGİSİ" },
            ]
        }
        function test_sectionLabelCapitals(data) {
            Qt.uiLanguage = data.language
            const label = createTemporaryObject(sectionLabel, scene, { text: data.text })
            compare(label.Accessible.name, data.shown)
            compare(label.Accessible.role, Accessible.Heading)
        }

        function test_pageTitleDefaults() {
            const column = createTemporaryObject(titledColumn, scene)
            const title = column.title
            compare(title.font.bold, true)
            compare(title.font.pixelSize > 0 ? title.font.pixelSize : title.font.pointSize,
                    Theme.heroFont.pixelSize > 0 ? Theme.heroFont.pixelSize : Theme.heroFont.pointSize)
            compare(title.tracking, -0.6)
            compare(title.Accessible.role, Accessible.Heading)
            compare(title.Accessible.name, title.text)
        }

        function test_longTextsWrapAndPushTheContentDown() {
            const column = createTemporaryObject(titledColumn, scene)
            tryVerify(() => column.title.height > 2 * 32, 5000, "title height " + column.title.height)
            tryVerify(() => column.lead.height > 2 * 15.5, 5000, "lead height " + column.lead.height)
            tryCompare(column.below, "y", column.title.height + column.lead.height)
        }
    }
}
