import QtQuick
import Tarsel.Design
import Tarsel.Drives

// The sidebar's list: the drives, the phones and cameras, and the folders on this computer. The
// row of the item in effect (Sidebar.effectiveItem) is selected; choosing a row writes the
// navigation's sidebarItem.
Item {
    id: root

    property QtObject drives     // the DriveListViewModel
    property QtObject navigation // the MainNavigation
    property QtObject phones: null // the PhoneLibrary
    readonly property string effectiveItem: {
        drives.revision
        void (phones ? phones.devices : null)
        return Sidebar.effectiveItem(navigation.sidebarItem, drives, phones)
    }
    // The drives' BSD names, replaced only when they change, so rows keep their state.
    property var driveNames: []
    readonly property var places: Sidebar.places()

    function syncNames() {
        const names = drives.drives.map(drive => drive.bsdName)
        if (names.join("\n") !== driveNames.join("\n"))
            driveNames = names
    }
    function select(key) { navigation.sidebarItem = key }

    Connections {
        target: root.drives
        function onStateChanged() { root.syncNames() }
    }
    Component.onCompleted: syncNames()

    component Header: Row {
        property string title
        property int count: 0
        leftPadding: 10
        rightPadding: 10
        topPadding: 16
        bottomPadding: 6
        spacing: 8
        Text {
            text: parent.title
            textFormat: Text.PlainText
            font: Theme.systemFont(13, Font.DemiBold)
            color: Theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Heading
        }
    }
    component Placeholder: Text {
        // A longer text (a translation) wraps within the list.
        width: parent ? parent.width : 0
        leftPadding: 10
        rightPadding: 10
        height: Math.max(30, implicitHeight)
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        font: Theme.systemFont(12.5)
        color: Theme.textTertiary
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        SelectionNamespace {
            id: selection
            width: scroll.width
            height: column.height
        }
        Column {
            id: column
            x: 10
            width: scroll.width - 20
            spacing: 2

            Header {
                objectName: "drivesHeader"
                title: qsTranslate("Tarsel", "Drives")
                Item {
                    objectName: "drivesCount"
                    visible: root.driveNames.length >= 1
                    width: Math.max(22, number.implicitWidth + 14)
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTranslate("Tarsel", "%1 drives").arg(root.driveNames.length)
                    ContinuousRectangle { anchors.fill: parent; radius: 10; color: Theme.raisedPressed }
                    Text {
                        id: number
                        objectName: "drivesCountText"
                        // A new number slides in from below as the old one leaves upwards.
                        property real slide: 0
                        readonly property var token: Motion.reduceMotion ? Theme.quickEase : Theme.spring
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: slide
                        text: Number(root.driveNames.length).toLocaleString(Qt.locale(), "f", 0)
                        textFormat: Text.PlainText
                        font: Theme.systemFont(11.5, Font.DemiBold)
                        color: Theme.text
                        Behavior on text {
                            SequentialAnimation {
                                ParallelAnimation {
                                    ThemeAnimation { target: number; property: "slide"; to: -5; token: number.token }
                                    ThemeAnimation { target: number; property: "opacity"; to: 0; token: number.token }
                                }
                                PropertyAction {}
                                PropertyAction { target: number; property: "slide"; value: 5 }
                                ParallelAnimation {
                                    ThemeAnimation { target: number; property: "slide"; to: 0; token: number.token }
                                    ThemeAnimation { target: number; property: "opacity"; to: 1; token: number.token }
                                }
                            }
                        }
                    }
                }
            }
            Repeater {
                model: root.driveNames
                DriveRow {
                    required property string modelData
                    objectName: "driveRow_" + modelData
                    width: column.width
                    drives: root.drives
                    bsdName: modelData
                    namespace: selection
                    isSelected: root.effectiveItem === "drive:" + modelData
                    select: () => root.select("drive:" + modelData)
                    // Enters with a fade and a move down from above its place.
                    property bool entered: false
                    Component.onCompleted: entered = true
                    opacity: entered ? 1 : 0
                    transform: Translate {
                        y: entered ? 0 : -12
                        // The shared highlight follows the row as it moves into place.
                        onYChanged: selection.geometryRevision++
                        Behavior on y { ThemeAnimation { token: Motion.reduceMotion ? Theme.quickEase : Theme.spring } }
                    }
                    Behavior on opacity { ThemeAnimation { token: Motion.reduceMotion ? Theme.quickEase : Theme.spring } }
                }
            }
            Placeholder {
                objectName: "drivesPlaceholder"
                visible: root.driveNames.length === 0
                text: qsTranslate("Tarsel", "Plug in a drive or SD card")
            }

            Header { title: qsTranslate("Tarsel", "Phones & cameras") }
            Repeater {
                id: devices
                model: root.phones ? root.phones.devices : []
                DeviceRow {
                    required property QtObject modelData
                    objectName: "deviceRow_" + modelData.id
                    width: column.width
                    device: modelData
                    namespace: selection
                    isSelected: root.effectiveItem === "device:" + modelData.id
                    select: () => root.select("device:" + modelData.id)
                }
            }
            Placeholder {
                objectName: "devicesPlaceholder"
                visible: devices.count === 0
                text: qsTranslate("Tarsel", "Plug in an iPhone with its cable")
            }

            Header { title: qsTranslate("Tarsel", "On this computer") }
            Repeater {
                model: root.places
                PlaceRow {
                    required property var modelData
                    objectName: "placeRow_" + modelData.key
                    width: column.width
                    place: modelData
                    namespace: selection
                    isSelected: root.effectiveItem === modelData.key
                    select: () => root.select(modelData.key)
                }
            }
        }
    }
    Rectangle {
        objectName: "fade"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 28
        enabled: false
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.panel.r, Theme.panel.g, Theme.panel.b, 0) }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
}
