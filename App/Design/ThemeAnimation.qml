import QtQuick
import Tarsel.Design

// A number animation timed by a Theme animation token (Theme.quickEase, Theme.snappySpring, ...).
NumberAnimation {
    property var token: Theme.quickEase
    duration: token.duration
    easing: token.easing
}
