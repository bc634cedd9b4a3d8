import QtQuick
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Tools

// What the drive says about its own condition: a waiting line while the report is built (off the
// main thread, asking the helper where it must), then the report. Its only button closes it, at
// once, also while the report is on its way.
ToolSheet {
    id: root

    property var drive            // the Drive the tool was opened for (a copy)
    property var helper           // the HelperManager
    readonly property var report: loader.report
    readonly property bool running: false
    signal closeRequested()

    symbol: "heart.text.square"
    title: qsTranslate("Tarsel", "Disk health")

    HealthReportLoader { id: loader }
    Component.onCompleted: loader.load(root.drive, root.helper)

    Item {
        width: parent.width
        implicitHeight: root.report ? reportView.implicitHeight : waiting.implicitHeight

        HealthReportView {
            id: reportView
            objectName: "reportView"
            visible: !!root.report
            width: parent.width
            report: root.report || ({})
        }

        RowLayout {
            id: waiting
            objectName: "waitingRow"
            visible: !root.report
            spacing: 10
            Spinner { size: 14 }
            Text {
                textFormat: Text.PlainText
                text: qsTranslate("Tarsel", "Asking the drive…")
                font: Theme.bodyFont
                color: Theme.textSecondary
            }
        }
    }

    buttons: [
        Item { Layout.fillWidth: true },
        PrimaryButtonStyle {
            objectName: "doneButton"
            compact: true
            text: qsTranslate("Tarsel", "Done")
            onClicked: root.closeRequested()
        }
    ]

    // Return presses Done; Escape closes the sheet too.
    Shortcut { sequences: ["Return", "Enter", "Escape"]; onActivated: root.closeRequested() }
}
