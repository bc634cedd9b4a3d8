import QtQuick
import Tarsel.Design

// The title band's controls by what the sidebar shows in effect: the phone view switch, the
// write-on-connect pill, or the files toolbar for the workspace's active browser.
Loader {
    id: root

    property QtObject navigation
    property QtObject drives
    property QtObject phones
    property QtObject workspace
    property string control: "fileToolbar"

    sourceComponent: control === "phoneSwitch" ? phoneSwitch
                   : control === "writeOnConnect" ? writeOnConnect : fileToolbar

    Component {
        id: phoneSwitch
        PhoneViewSwitch { navigation: root.navigation }
    }
    Component {
        id: writeOnConnect
        WriteOnConnectPill { drives: root.drives }
    }
    Component {
        id: fileToolbar
        FileToolbar {
            navigation: root.navigation
            model: root.workspace ? (root.workspace.secondaryIsActive ? root.workspace.secondary
                                                                      : root.workspace.primary)
                                  : null
        }
    }
}
