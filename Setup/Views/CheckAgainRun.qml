import QtQuick

// A "Check again" of the onboarding model's requirements: it shows for at least `minimum`
// milliseconds however fast the checks are, and a second start while one runs does nothing.
QtObject {
    id: run

    property QtObject onboarding
    property int minimum: 600
    property bool checking: false
    // When the last run ended; null before the first.
    property var lastChecked: null
    property double startedAt: 0

    function start() {
        if (checking)
            return
        checking = true
        startedAt = Date.now()
        onboarding.checkAllRequirements()
    }
    function finish() {
        lastChecked = new Date()
        checking = false
    }

    property Timer wait: Timer { onTriggered: run.finish() }
    property Connections finished: Connections {
        target: run.onboarding
        function onCheckAllFinished() {
            if (!run.checking || run.wait.running)
                return
            const remaining = run.minimum - (Date.now() - run.startedAt)
            if (remaining > 0) {
                run.wait.interval = remaining
                run.wait.start()
            } else {
                run.finish()
            }
        }
    }
}
