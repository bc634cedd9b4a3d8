import QtQuick
import Tarsel.Design
import Tarsel.Drives
import Tarsel.Files.Views
import Tarsel.Phones

// What the title band shows on its trailing side: "Need help?" during setup, the media viewer's
// toolbar while it is open, an empty strip in the settings, else the main toolbar controls.
Loader {
    id: root

    property bool showsMainWindow: true
    property QtObject navigation
    property QtObject drives
    property QtObject phones
    property QtObject workspace
    property QtObject viewer: null

    readonly property string control: HeaderRules.control(
        showsMainWindow, viewer ? viewer.isOpen === true : false,
        navigation ? navigation.showsSettings : false,
        navigation ? Sidebar.effectiveItem(navigation.sidebarItem, drives, phones) : "",
        navigation ? navigation.driveTab : "")

    sourceComponent: control === "needHelp" ? needHelp
                   : control === "viewer" ? viewerToolbar
                   : control === "none" ? empty : controls

    Component { id: needHelp; NeedHelpButton {} }
    Component { id: viewerToolbar; ViewerToolbar {} }
    Component {
        id: empty
        Item { implicitWidth: 1; implicitHeight: 34; Accessible.ignored: true }
    }
    Component {
        id: controls
        MainToolbarControls {
            navigation: root.navigation
            drives: root.drives
            phones: root.phones
            workspace: root.workspace
            control: root.control
        }
    }
}
