import QtQuick
import Tarsel.Design

// The three newest transfer jobs of the centre, one row each, at the bottom of the files pane.
// Rows move in from the bottom and fade; the stack follows the list with a spring.
Item {
    id: panel

    property QtObject center
    // Called by a row's Show with the results and the folder they are in.
    property var reveal: null
    readonly property int rowCount: shown.count
    readonly property var spring: Theme.makeSpring(0.36, 0.86)

    implicitHeight: list.contentHeight + (shown.count > 0 ? 10 : 0)
    implicitWidth: 400

    ListModel { id: shown }

    // Keeps the model to the first three jobs by id, so rows that stay keep their delegates.
    function sync() {
        const jobs = panel.center ? panel.center.jobs.slice(0, 3) : []
        const ids = jobs.map(job => job.id)
        for (let i = shown.count - 1; i >= 0; --i)
            if (ids.indexOf(shown.get(i).jobId) < 0)
                shown.remove(i)
        for (let i = 0; i < jobs.length; ++i) {
            let at = -1
            for (let j = 0; j < shown.count; ++j)
                if (shown.get(j).jobId === ids[i])
                    at = j
            if (at < 0)
                shown.insert(i, { jobId: ids[i], job: jobs[i] })
            else if (at !== i)
                shown.move(at, i, 1)
        }
    }
    Connections {
        target: panel.center
        function onJobsChanged() { panel.sync() }
    }
    onCenterChanged: sync()
    Component.onCompleted: sync()

    ListView {
        id: list
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: shown.count > 0 ? 10 : 0
        height: contentHeight
        interactive: false
        spacing: 6
        model: shown
        delegate: TransferRow {
            width: ListView.view.width
            job: model.job
            center: panel.center
            reveal: panel.reveal
        }
        // Rows move in from the bottom and fade; the list follows its changes with the spring.
        add: Transition {
            ThemeAnimation { property: "opacity"; from: 0; to: 1; token: panel.spring }
            ThemeAnimation { property: "y"; from: list.height; token: panel.spring }
        }
        remove: Transition {
            ThemeAnimation { property: "opacity"; to: 0; token: panel.spring }
        }
        displaced: Transition {
            ThemeAnimation { property: "y"; token: panel.spring }
        }
    }
}
