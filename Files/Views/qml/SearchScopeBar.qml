import QtQuick
import QtQuick.Controls
import Tarsel.Design
import Tarsel.Files
import Tarsel.Files.Views

// Under the path bar while the browser searches: this folder or the whole drive, and the number
// of results or that the search runs.
Item {
    id: root
    objectName: "searchScope"

    property QtObject model
    property string scopeName

    implicitHeight: 38

    Row {
        x: 16
        height: parent.height
        spacing: 12
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Tarsel", "Search:")
            textFormat: Text.PlainText
            font: Theme.systemFont(12.5, Font.DemiBold)
            color: Theme.textSecondary
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Repeater {
                model: [
                    { whole: false, title: qsTranslate("Tarsel", "This Folder") },
                    { whole: true, title: qsTranslate("Tarsel", "All of %1").arg(root.scopeName) },
                ]
                delegate: Button {
                    required property var modelData
                    objectName: modelData.whole ? "scopeWholeDrive" : "scopeFolder"
                    text: modelData.title
                    checkable: true
                    checked: root.model && root.model.searchWholeDrive === modelData.whole
                    onClicked: root.model.searchWholeDrive = modelData.whole
                }
            }
        }
        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model && root.model.isSearching
            size: 12
        }
        Text {
            objectName: "resultCount"
            anchors.verticalCenter: parent.verticalCenter
            text: !root.model ? "" : root.model.isSearching ? qsTranslate("Tarsel", "Searching…")
                                                             : PaneTexts.resultsText(root.model.displayedCount)
            textFormat: Text.PlainText
            font: Theme.systemFont(12.5)
            color: Theme.textSecondary
        }
    }
}
