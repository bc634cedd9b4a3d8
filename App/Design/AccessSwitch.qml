import QtQuick
import QtQuick.Templates as T
import Tarsel.Design

// The two-sided write-access control of a drive page: "Read only" on the left, "Read & Write" on
// the right, the current side under the thumb. A click runs `action` and changes nothing else: the
// thumb moves when the page changes `isOn`.
Item {
    id: control

    property bool isOn: false
    // Run on each click, without arguments.
    property var action: null
    readonly property alias thumb: thumb
    readonly property alias button: button

    implicitWidth: 300
    implicitHeight: 52
    // The room a side's label has: its half of the track less the lock or pencil and 10 points
    // on either side.
    readonly property real labelWidth: Math.max(width / 2 - 12 - 7 - 20, 0)
    opacity: enabled ? 1 : 0.45
    // One layer, so that the dimmed control does not show its track through the thumb.
    layer.enabled: opacity < 1

    T.AbstractButton {
    id: button
    anchors.fill: parent
    hoverEnabled: true
    padding: 0

    onClicked: if (control.action) control.action()

    Accessible.role: Accessible.Button
    Accessible.onPressAction: if (control.enabled && control.action) control.action()
    Accessible.name: qsTranslate("Tarsel", "Write access")
    Accessible.description: control.isOn ? qsTranslate("Tarsel", "Read and write")
                                         : qsTranslate("Tarsel", "Read only")

    background: null
    contentItem: Item {
        id: face
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        ContinuousRectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.sunken
            strokeColor: Qt.rgba(1, 1, 1, 0.12)
            strokeWidth: 1
            Accessible.ignored: true
        }
        Item {
            id: thumb
            x: control.isOn ? face.width / 2 : 4
            y: 4
            width: Math.max(face.width / 2 - 4, 0)
            height: Math.max(face.height - 8, 0)
            Accessible.ignored: true
            Behavior on x { ThemeAnimation { token: Theme.snappySpring } }

            // The shadow: black at 35 %, blurred by 3 points, 2 points down.
            ContinuousRectangle {
                x: -1
                y: 1
                width: parent.width + 2
                height: parent.height + 3
                radius: 11
                color: Qt.rgba(0, 0, 0, 0.12)
            }
            ContinuousRectangle {
                y: 2
                width: parent.width
                height: parent.height
                radius: 10
                color: Qt.rgba(0, 0, 0, 0.22)
            }
            ContinuousRectangle {
                anchors.fill: parent
                radius: 10
                color: Theme.separator
            }
            ContinuousRectangle {
                anchors.fill: parent
                radius: 10
                gradient: Theme.accentGradient
                opacity: control.isOn ? 1 : 0
                Behavior on opacity { ThemeAnimation { token: Theme.snappySpring } }
            }
        }
        Row {
            anchors.fill: parent
            Accessible.ignored: true
            Item {
                width: face.width / 2
                height: face.height
                Row {
                    anchors.centerIn: parent
                    spacing: 7
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "lock.fill"
                        size: 12
                        color: readOnlyText.color
                    }
                    Text {
                        id: readOnlyText
                        objectName: "readOnlyText"
                        anchors.verticalCenter: parent.verticalCenter
                        // A longer label (a translation) shrinks to fit its half of the track.
                        width: Math.min(implicitWidth, control.labelWidth)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        minimumPointSize: 7
                        elide: Text.ElideRight
                        text: qsTranslate("Tarsel", "Read only")
                        textFormat: Text.PlainText
                        font: Theme.systemFont(13.5, Font.DemiBold)
                        color: control.isOn ? Theme.textSecondary : Theme.text
                        Accessible.ignored: true
                        Behavior on color { ThemeColorAnimation { token: Theme.snappySpring } }
                    }
                }
            }
            Item {
                width: face.width / 2
                height: face.height
                Row {
                    anchors.centerIn: parent
                    spacing: 7
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "pencil"
                        size: 12
                        color: readWriteText.color
                    }
                    Text {
                        id: readWriteText
                        objectName: "readWriteText"
                        anchors.verticalCenter: parent.verticalCenter
                        // A longer label (a translation) shrinks to fit its half of the track.
                        width: Math.min(implicitWidth, control.labelWidth)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        minimumPointSize: 7
                        elide: Text.ElideRight
                        text: qsTranslate("Tarsel", "Read & Write")
                        textFormat: Text.PlainText
                        font: Theme.systemFont(13.5, Font.DemiBold)
                        color: control.isOn ? "#1C1C1E" : Theme.textSecondary
                        Accessible.ignored: true
                        Behavior on color { ThemeColorAnimation { token: Theme.snappySpring } }
                    }
                }
            }
        }
    }
}
}
