import QtQuick
import Tarsel.Design

// Marks its content as the selected row of a list when `isSelected`: the list's one shared
// highlight (its SelectionNamespace) lies behind it and moves here from the previous row.
Item {
    id: root

    property bool isSelected: false
    property SelectionNamespace namespace: null
    readonly property bool highlighted: namespace !== null && namespace.selectedItem === root
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function sync() {
        if (!namespace)
            return
        if (isSelected)
            namespace.selectedItem = root
        else if (namespace.selectedItem === root)
            namespace.release(root)
    }

    onIsSelectedChanged: sync()
    onNamespaceChanged: sync()
    Component.onCompleted: sync()
    Component.onDestruction: {
        if (namespace && namespace.selectedItem === root)
            namespace.selectedItem = null
    }

    Item {
        id: holder
        width: root.width
        height: root.height
    }
}
