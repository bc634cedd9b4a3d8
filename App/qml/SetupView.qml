import QtQuick
import QtQuick.Layouts
import Tarsel.Design

// Stand-in for the setup flow (the setup issue replaces it): one page that finishes the setup.
Item {
    id: root
    property QtObject onboarding

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16
        Wordmark { size: 32; Layout.alignment: Qt.AlignHCenter }
        Text {
            text: qsTranslate("Tarsel", "Read and write Windows drives.")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.leadFont
            Layout.alignment: Qt.AlignHCenter
        }
        PrimaryButtonStyle {
            text: qsTranslate("Tarsel", "Continue")
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.onboarding.setPhase("finished")
        }
    }
}
