import QtQuick
import Tarsel.Design

// A small upper-case heading above a group, in capitals of the interface's language.
Item {
    id: root

    property string text
    // The interface's language; capitals follow its rules (Turkish keeps the dot on İ).
    property string language: Qt.uiLanguage

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Accessible.role: Accessible.Heading
    Accessible.name: label.text

    Text {
        id: label
        width: parent.width
        text: Theme.upperCased(root.text, root.language)
        textFormat: Text.PlainText
        font: Theme.tracked(Theme.footnoteStrongFont, 0.7)
        color: Theme.textSecondary
        Accessible.ignored: true
    }
}
