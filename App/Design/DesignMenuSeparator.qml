import QtQuick
import QtQuick.Controls.Basic
import Tarsel.Design

// The line between groups of a DesignMenu's rows: a hairline with 5 points above and below.
MenuSeparator {
    topPadding: 5
    bottomPadding: 5
    leftPadding: 8
    rightPadding: 8
    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: 1
        color: Theme.separator
    }
}
