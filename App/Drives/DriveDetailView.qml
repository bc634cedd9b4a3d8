import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarsel.Design
import Tarsel.Drives
import Tarsel.Tools

// A drive's Overview page: the header with its state and Show and Eject, the capacity card, the
// access and details cards side by side.
Flickable {
    id: root

    property var drives            // the DriveListViewModel
    property var navigation: null  // the MainNavigation, which opens the tools' sheets
    property string bsdName
    property string lockReason: "" // a lock reason's case name, or empty
    // The drive as last listed: a view that outlives its drive for a moment (an eject) keeps
    // showing it rather than reading fields of nothing.
    readonly property var drive: {
        drives.revision
        const listed = drives.driveMap(bsdName)
        if (listed.bsdName !== undefined)
            lastListed.drive = listed
        return lastListed.drive || listed
    }
    readonly property var lastListed: ({})
    readonly property bool hasFree: drive.freeSpace !== undefined

    contentHeight: page.implicitHeight + 60
    clip: true
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: page
        x: 32
        y: 28
        width: root.width - 64
        spacing: 18

        // Header.
        Reveal {
            order: 0
            Layout.fillWidth: true
            RowLayout {
                width: page.width
                spacing: 16
                Item {
                    implicitWidth: 54
                    implicitHeight: 54
                    Accessible.ignored: true
                    ContinuousRectangle {
                        anchors.fill: parent
                        radius: 15
                        color: "#2C2C2E"
                        strokeColor: Qt.rgba(1, 1, 1, 0.08)
                        strokeWidth: 1
                    }
                    Symbol { anchors.centerIn: parent; name: root.drive.symbol; size: 24; color: Theme.accent }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        objectName: "kicker"
                        text: { root.drives.revision; return root.drives.kicker(root.bsdName, DriveRules.languageCode()) }
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.tracked(Theme.systemFont(11.5, Font.DemiBold), 0.7)
                    }
                    Text {
                        objectName: "name"
                        Layout.fillWidth: true
                        text: root.drive.name
                        textFormat: Text.PlainText
                        color: Theme.text
                        font: Theme.tracked(Theme.systemFont(28, Font.Bold), -0.5)
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: 28 * 0.6
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                    }
                    Row {
                        spacing: 8
                        topPadding: 1
                        StatusDot {
                            objectName: "dot"
                            anchors.verticalCenter: parent.verticalCenter
                            size: 8
                            color: root.drive.dotColor
                        }
                        Text {
                            objectName: "status"
                            text: root.drive.pageStatus
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.systemFont(13.5)
                        }
                    }
                }
                SecondaryButtonStyle {
                    objectName: "show"
                    compact: true
                    tint: Theme.text
                    text: qsTranslate("Tarsel", "Show in File Manager")
                    enabled: root.drive.mountPoint !== undefined
                    ToolTip.text: qsTranslate("Tarsel", "Show this drive in the file manager")
                    ToolTip.visible: hovered
                    onClicked: DriveRules.showInFileManager(root.drive.mountPoint)
                }
                SecondaryButtonStyle {
                    objectName: "eject"
                    compact: true
                    tint: Theme.text
                    text: root.drive.isEjecting ? qsTranslate("Tarsel", "Ejecting…")
                                                : qsTranslate("Tarsel", "Eject")
                    enabled: !root.drive.isBusy
                    ToolTip.text: qsTranslate("Tarsel", "Safely eject this drive")
                    ToolTip.visible: hovered
                    onClicked: root.drives.eject(root.bsdName, false)
                }
            }
        }

        // Capacity.
        Reveal {
            order: 1
            Layout.fillWidth: true
            Card {
                padding: 0
                cornerRadius: 16
                ColumnLayout {
                    x: 24
                    y: 22
                    width: page.width - 48
                    spacing: 0
                    RowLayout {
                        spacing: 8
                        Text {
                            objectName: "capacityNumber"
                            text: root.hasFree ? root.drive.capacity.number : root.drive.capacity.total
                            textFormat: Text.PlainText
                            color: Theme.text
                            font: Theme.tracked(Theme.systemFont(44, Font.Bold), -1.2)
                        }
                        Text {
                            objectName: "capacityUnit"
                            text: root.hasFree ? qsTranslate("Tarsel", "%1 free").arg(root.drive.capacity.unit)
                                               : qsTranslate("Tarsel", "total")
                            textFormat: Text.PlainText
                            color: Theme.text
                            font: Theme.systemFont(16, Font.DemiBold)
                        }
                        Text {
                            visible: root.hasFree
                            text: qsTranslate("Tarsel", "of %1").arg(root.drive.capacity.total)
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.systemFont(15)
                        }
                        Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                        Text {
                            objectName: "percent"
                            visible: root.hasFree && root.drive.totalSize >= 1
                            text: qsTranslate("Tarsel", "%1% used").arg(root.drive.usedPercent)
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.systemFont(13)
                        }
                    }
                    Text {
                        objectName: "notMountedHint"
                        visible: !root.hasFree
                        Layout.topMargin: 8
                        // Mounted without a figure: the drive's folder is closed to this user
                        // (another user's mount).
                        text: root.drive.mountPoint === undefined
                              ? qsTranslate("Tarsel", "Free space shows once the drive is mounted.")
                              : qsTranslate("Tarsel", "Free space can't be read: this drive's folder is closed to you.")
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.systemFont(12.5)
                    }
                    UsageBar {
                        objectName: "usageBar"
                        visible: root.hasFree && root.drive.totalSize >= 1
                        Layout.fillWidth: true
                        Layout.topMargin: 16
                        implicitHeight: 10
                        fraction: root.drive.usedFraction
                        writable: root.drive.displayedAccess === "readWrite"
                    }
                    Row {
                        visible: root.hasFree && root.drive.totalSize >= 1
                        Layout.topMargin: 10
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 20
                        Text {
                            text: qsTranslate("Tarsel", "Used %1").arg(root.drive.capacity.used || "")
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.systemFont(12.5)
                        }
                        Text {
                            text: qsTranslate("Tarsel", "Free %1").arg(root.drive.capacity.free || "")
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.systemFont(12.5)
                        }
                    }
                    Item { implicitHeight: 22 }
                }
            }
        }

        // Access and details.
        Reveal {
            order: 2
            Layout.fillWidth: true
            RowLayout {
                width: page.width
                spacing: 16
                Loader {
                    objectName: "accessCard"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    sourceComponent: root.drive.access === "native" ? nativeCard : accessCard
                }
                DetailsCard {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 1
                    drive: root.drive
                }
            }
        }

        // Tools.
        Reveal {
            order: 3
            Layout.fillWidth: true
            visible: root.navigation !== null
            DriveToolsCard {
                objectName: "toolsCard"
                width: page.width
                drives: root.drives
                navigation: root.navigation
                bsdName: root.bsdName
            }
        }
    }

    Component {
        id: accessCard
        AccessCard { drives: root.drives; bsdName: root.bsdName; lockReason: root.lockReason }
    }
    Component {
        id: nativeCard
        NativeAccessCard { drive: root.drive }
    }
}
