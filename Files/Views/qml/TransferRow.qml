import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// One transfer job: its tile, title and percentage, bar, status line, and the buttons its state
// allows (pause or resume and stop while it works; Show and close once it has ended).
Item {
    id: row
    objectName: "transferRow"

    property QtObject job
    property QtObject center
    // Called with the results and the job's destination folder to show them.
    property var reveal: null

    readonly property string state_: job ? job.stateName : ""
    readonly property bool active: state_ === "preparing" || state_ === "running"
    readonly property bool compressing: job !== null && job.kindName === "compress"
    // The bar's colour: the accent while it works, green once done, grey when stopped or failed.
    readonly property color tint: active ? Theme.accent
                                         : state_ === "finished" ? Theme.green : Theme.textTertiary
    readonly property string tileSymbol: state_ === "finished" ? "checkmark"
                                       : state_ === "failed" ? "exclamationmark.triangle.fill"
                                       : compressing ? "doc.zipper"
                                       : job && job.kindName === "importMedia" ? "iphone.and.arrow.forward"
                                       : "doc.on.doc"
    readonly property color tileColor: state_ === "finished" ? Theme.green
                                     : state_ === "failed" ? Theme.amber : Theme.accent
    readonly property bool showsPercentage: state_ === "running" && !compressing
    readonly property string percentage: job ? Math.round(job.progress * 100) + "%" : ""

    implicitHeight: content.implicitHeight + 24
    implicitWidth: 400

    ContinuousRectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.card
        strokeColor: Theme.hairline
        strokeWidth: 1
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 14

        ContinuousRectangle {
            objectName: "tile"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 10
            color: Qt.alpha(Theme.accent, 0.14)
            Symbol {
                objectName: "tileSymbol"
                anchors.centerIn: parent
                name: row.tileSymbol
                size: row.state_ === "failed" ? 14 : 15
                color: row.tileColor
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: row.job ? row.job.title : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font: Theme.systemFont(13.5, Font.DemiBold)
                    color: Theme.text
                }
                Text {
                    objectName: "percentage"
                    visible: row.showsPercentage
                    text: row.percentage
                    textFormat: Text.PlainText
                    font: Theme.systemFont(12.5, Font.DemiBold)
                    color: Theme.textSecondary
                }
            }
            Loader {
                objectName: "bar"
                Layout.fillWidth: true
                Layout.preferredHeight: 6
                sourceComponent: row.compressing && row.active ? indeterminate : determinate
            }
            Text {
                objectName: "status"
                Layout.fillWidth: true
                text: row.job ? row.job.statusLine : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.systemFont(12)
                color: row.state_ === "failed" ? Theme.red : Theme.textSecondary
            }
        }

        Row {
            spacing: 6
            IconButton {
                objectName: "pauseButton"
                visible: row.active && !row.compressing
                symbol: row.job && row.job.isPaused ? "play.fill" : "pause.fill"
                help: row.job && row.job.isPaused ? qsTranslate("Tarsel", "Resume", "Button: resume the copy")
                                                  : qsTranslate("Tarsel", "Pause", "Button: pause the copy")
                onClicked: row.job.isPaused = !row.job.isPaused
            }
            IconButton {
                objectName: "stopButton"
                visible: row.active
                symbol: "xmark"
                help: qsTranslate("Tarsel", "Stop", "Button: stop the copy")
                onClicked: row.center.stop(row.job)
            }
            SecondaryButtonStyle {
                objectName: "showButton"
                visible: !row.active && row.job !== null && row.job.resultURLs.length > 0
                anchors.verticalCenter: parent.verticalCenter
                compact: true
                tint: Theme.text
                text: qsTranslate("Tarsel", "Show")
                onClicked: {
                    if (row.reveal)
                        row.reveal(row.job.resultURLs, row.job.destination)
                    row.center.stop(row.job)
                }
            }
            IconButton {
                objectName: "closeButton"
                visible: !row.active
                symbol: "xmark"
                help: qsTranslate("Tarsel", "Close", "Button: close the finished copy's row")
                onClicked: row.center.stop(row.job)
            }
        }
    }

    Component {
        id: determinate
        ProgressBar { fraction: row.job ? row.job.progress : 0; color: row.tint }
    }
    Component {
        id: indeterminate
        IndeterminateBar { height: 6 }
    }
}
