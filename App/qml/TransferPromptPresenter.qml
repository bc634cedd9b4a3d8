import QtQuick
import Tarsel.Design

// The transfer centre's current question: one button per choice, in order; only a choice closes
// it. The answer names its prompt, so a second press answers nothing else.
AlertPanel {
    property QtObject transfers
    readonly property var prompt: transfers.prompt

    visible: prompt.choices !== undefined
    title: prompt.title || ""
    message: prompt.message || ""
    buttons: prompt.choices || []
    onChosen: index => transfers.resolve(prompt.id, prompt.choices[index].value)
}
