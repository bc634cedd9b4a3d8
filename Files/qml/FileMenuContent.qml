// A file menu drawn from its entries (FileMenu.menuEntries): buttons, submenus and dividers,
// without the shortcut texts.
import QtQuick
import QtQuick.Controls
import Tarsel.Files

Menu {
    id: menu
    property var entries
    onEntriesChanged: FileMenu.fillContent(menu, entries)
}
