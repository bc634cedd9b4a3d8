import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Setup

// The setup's first page: the icon and the language button, "Welcome to Tarsel", what it does,
// and three features, entering one after the other.
StepPage {
    id: root

    property QtObject transfers: null

    maxWidth: 560
    centered: false

    component FeatureRow: RowLayout {
        id: feature
        property string symbol
        property string title
        property string text
        width: parent ? parent.width : 0
        spacing: 14
        Accessible.role: Accessible.StaticText
        Accessible.name: feature.title + ". " + feature.text
        SymbolTile { symbol: feature.symbol; size: 36; tinted: true; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Text { textFormat: Text.PlainText; text: feature.title; color: Theme.text; font: Theme.systemFont(14, Font.DemiBold) }
            Text {
                text: feature.text
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.systemFont(13)
                lineHeight: 1.15
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
    }

    Reveal {
        order: 0
        width: parent.width
        RowLayout {
            width: parent.width
            AppIconImage { size: 76; Layout.alignment: Qt.AlignTop }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 16 }
            LanguageButton {
                objectName: "languageButton"
                transfers: root.transfers
                Layout.alignment: Qt.AlignTop
            }
        }
    }
    Item { width: 1; height: 26 }
    Reveal {
        order: 1
        width: parent.width
        Row {
            spacing: 10
            Accessible.role: Accessible.Heading
            Accessible.name: qsTranslate("Tarsel", "Welcome to Tarsel")
            Text {
                text: qsTranslate("Tarsel", "Welcome to")
                textFormat: Text.PlainText
                color: Theme.text
                font: Theme.tracked(Theme.systemFont(34, Font.Bold), -0.6)
                anchors.verticalCenter: parent.verticalCenter
            }
            Wordmark { size: 34; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Item { width: 1; height: 10 }
    Reveal {
        order: 2
        width: parent.width
        Text {
            width: parent.width
            text: qsTranslate("Tarsel", "Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.systemFont(16)
            lineHeight: 1.2
            wrapMode: Text.WordWrap
        }
    }
    Item { width: 1; height: 26 }
    Reveal {
        order: 3
        width: parent.width
        Column {
            width: parent.width
            spacing: 14
            FeatureRow {
                symbol: "pencil"
                title: qsTranslate("Tarsel", "Write to NTFS drives")
                text: qsTranslate("Tarsel", "USB sticks, SSDs, hard drives and SD cards formatted for Windows.")
            }
            FeatureRow {
                symbol: "square.stack.3d.up"
                title: qsTranslate("Tarsel", "Built into Linux")
                text: qsTranslate("Tarsel", "Uses the kernel's own file system interface, FUSE. Nothing else to install.")
            }
            FeatureRow {
                symbol: "menubar.rectangle"
                title: qsTranslate("Tarsel", "Always ready")
                text: qsTranslate("Tarsel", "Lives in your system tray and switches drives the moment they're plugged in.")
            }
        }
    }
}
