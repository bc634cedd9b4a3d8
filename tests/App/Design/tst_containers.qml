import QtQuick
import QtQuick.Layouts
import QtTest
import Tarsel.Design

Item {
    id: scene
    width: 400
    height: 400

    Rectangle { anchors.fill: parent; color: Theme.background }

    Component {
        id: groupCard
        GroupCard {
            x: 10
            y: 10
            width: 300
            property alias firstRow: firstRow
            Rectangle {
                id: firstRow
                Layout.fillWidth: true
                implicitHeight: 44
                // A row's own hover highlight, edge to edge.
                color: Theme.raisedPressed
            }
            GroupDivider { inset: 18 }
            Item { Layout.fillWidth: true; implicitHeight: 44 }
        }
    }
    Component { id: card; Card { x: 10; y: 10; width: 200; padding: 12; cornerRadius: 12; Item { implicitWidth: 50; implicitHeight: 30 } } }
    Component { id: symbolTile; SymbolTile { x: 10; y: 10; symbol: "gearshape"; size: 40 } }
    Component {
        id: settingRows
        ColumnLayout {
            x: 10
            width: 300
            spacing: 0
            property alias bare: bare
            property alias wrapped: wrapped
            SettingRow { id: bare; title: "Title"; Rectangle { implicitWidth: 40; implicitHeight: 24; color: "red" } }
            SettingRow {
                id: wrapped
                title: "Title"
                symbol: "gearshape"
                subtitle: "An explanation long enough that it has to wrap onto further lines in the row"
            }
        }
    }
    Component {
        id: hairlineRow
        RowLayout {
            width: 100
            height: 30
            HairLine { vertical: true }
            Item { Layout.fillWidth: true }
        }
    }

    TestCase {
        name: "Containers"
        when: windowShown

        function near(color, expected, tolerance) {
            return Math.abs(color.r - expected.r) <= tolerance && Math.abs(color.g - expected.g) <= tolerance
                && Math.abs(color.b - expected.b) <= tolerance
        }

        function test_groupCardKeepsAHoveredFirstRowInsideItsCorner() {
            const group = createTemporaryObject(groupCard, scene)
            tryCompare(group, "height", 89)
            waitForRendering(group)
            const image = grabImage(group)
            // Outside the corner of radius 14: what the card sits on; inside: the row's highlight.
            verify(near(image.pixel(1, 1), Theme.background, 0.02), "corner " + image.pixel(1, 1))
            verify(near(image.pixel(group.width - 2, 1), Theme.background, 0.02), "right corner")
            verify(near(image.pixel(30, 20), Theme.raisedPressed, 0.02), "row " + image.pixel(30, 20))
            // The divider starts 18 points in.
            verify(near(image.pixel(10, 44), Theme.card, 0.02), "before divider " + image.pixel(10, 44))
            verify(!near(image.pixel(40, 44), Theme.card, 0.01), "divider " + image.pixel(40, 44))
        }

        function test_cardTint_data() {
            return [
                { tag: "plain", tint: "transparent", fill: Theme.card },
                { tag: "tinted", tint: Theme.green,
                  fill: Qt.rgba(0.1 * Theme.green.r + 0.9 * Theme.background.r,
                                0.1 * Theme.green.g + 0.9 * Theme.background.g,
                                0.1 * Theme.green.b + 0.9 * Theme.background.b, 1) },
            ]
        }
        function test_cardTint(data) {
            const panel = createTemporaryObject(card, scene, { tint: data.tint })
            compare(panel.height, 54)
            waitForRendering(panel)
            const image = grabImage(panel)
            verify(near(image.pixel(100, 27), data.fill, 0.02), "fill " + image.pixel(100, 27))
        }

        function test_symbolTile() {
            const tile = createTemporaryObject(symbolTile, scene)
            compare(tile.width, 40)
            compare(tile.children[0].radius, 11.2)
            compare(tile.children[1].size, 19.2)
            compare(tile.children[1].text, Symbols.glyph("gearshape"))
            const tinted = createTemporaryObject(symbolTile, scene, { tinted: true })
            compare(tinted.children[0].strokeColor, Qt.rgba(0, 0, 0, 0))
        }

        function test_settingRows() {
            const rows = createTemporaryObject(settingRows, scene)
            // The title alone between the insets, centred against its control.
            tryCompare(rows.bare, "height", 24 + 28)
            const single = rows.wrapped.height
            tryVerify(() => rows.wrapped.height > 28 + 3 * 15, 5000, "long row " + rows.wrapped.height)
        }

        function test_verticalHairLineIsOnePointWideAndAsTallAsTheRow() {
            const row = createTemporaryObject(hairlineRow, scene)
            const line = row.children[0]
            tryCompare(line, "height", 30)
            compare(line.width, 1)
        }
    }
}
