import QtQuick
import Tarsel.Design
import Tarsel.App

// Placed behind the window's content: it gives the hosting window the app's chrome and keeps
// `trafficLightsCenter` and `trafficLightsTrailing` at the window buttons' measured centre and
// trailing edge. A value is written only when a measurement differs from it by more than half a
// point; until the first measurement they hold the title band's defaults.
Item {
    id: root

    property bool tall: false
    property real trafficLightsCenter: 26
    property real trafficLightsTrailing: 78
    // Each measurement the configurator reported, for whoever wants to follow them.
    signal measured(real center, real trailing)

    ConfiguringView {
        objectName: "configuringView"
        tall: root.tall
        background: Theme.background
        onReport: (center, trailing) => {
            if (Math.abs(center - root.trafficLightsCenter) > 0.5)
                root.trafficLightsCenter = center
            if (Math.abs(trailing - root.trafficLightsTrailing) > 0.5)
                root.trafficLightsTrailing = trailing
            root.measured(center, trailing)
        }
    }
}
