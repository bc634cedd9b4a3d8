import QtQuick
import Tarsel.Design
import Tarsel.Drives

// "Need help?": opens the setup guide on the web site.
HeaderPill {
    objectName: "needHelpButton"
    help: HeaderRules.helpText()
    Accessible.name: qsTranslate("Tarsel", "Need help?")
    run: () => HeaderRules.open(HeaderRules.helpURL())

    Row {
        spacing: 8
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "questionmark.circle"
            size: 14
            font.weight: Font.Medium
            color: Theme.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Tarsel", "Need help?")
            textFormat: Text.PlainText
            font: Theme.systemFont(13.5, Font.DemiBold)
            color: Theme.text
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
