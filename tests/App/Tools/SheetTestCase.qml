import QtQuick
import QtTest

// The test case of the drive tool sheets' scenes. Its clicks wait until the layouts around the item
// have placed it: a button that has just become visible keeps its old place until the next polish,
// where a later sibling may still lie over it and take the click.
TestCase {
    function click(item) {
        for (let placed = item.parent; placed; placed = placed.parent)
            verify(waitForItemPolished(placed, 30000), "the layouts around " + item.objectName + " settle")
        mouseClick(item)
    }
}
