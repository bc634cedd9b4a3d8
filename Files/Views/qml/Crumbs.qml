import QtQuick
import Tarsel.Design

// The breadcrumb row of a browser: the root, then each folder down to the shown one, scrolled to
// its end so the shown folder stays in view.
Flickable {
    id: root
    objectName: "crumbs"

    property QtObject model

    implicitHeight: 30
    clip: true
    contentWidth: Math.max(row.implicitWidth, width)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    onContentWidthChanged: contentX = Math.max(0, contentWidth - width)
    onWidthChanged: contentX = Math.max(0, contentWidth - width)

    Row {
        id: row
        height: root.height
        spacing: 1
        Repeater {
            model: root.model ? root.model.crumbs : []
            Row {
                required property var modelData
                required property int index
                height: row.height
                spacing: 1
                Symbol {
                    visible: index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.right"
                    size: 9
                    color: Theme.textTertiary
                }
                CrumbButton {
                    objectName: "crumb_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    title: modelData.title
                    url: modelData.url
                    isLast: index === root.model.crumbs.length - 1
                    model: root.model
                }
            }
        }
    }
}
