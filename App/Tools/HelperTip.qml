import QtQuick
import Tarsel.Design
import Tarsel.Tools

// Offers the background helper after a run that asked for the password, so the next needs none.
TipFrame {
    id: root

    property var helper   // the HelperManager
    readonly property bool awaitsApproval: { helper && helper.state; return ToolRules.helperAwaitsApproval(helper) }

    text: awaitsApproval
          ? qsTranslate("Tarsel", "Allow Tarsel's background helper, and checks and formats won't ask for your password again.")
          : qsTranslate("Tarsel", "To skip the password next time, turn on Tarsel's background helper. It asks for your password once.")

    SecondaryButtonStyle {
        objectName: "helperButton"
        compact: true
        tint: Theme.text
        text: qsTranslate("Tarsel", "Turn On Helper")
        visible: !root.awaitsApproval
        onClicked: ToolRules.turnOnHelper(root.helper)
    }
}
