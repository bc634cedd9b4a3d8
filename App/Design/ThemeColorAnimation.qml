import QtQuick
import Tarsel.Design

// A colour animation timed by a Theme animation token.
ColorAnimation {
    property var token: Theme.quickEase
    duration: token.duration
    easing: token.easing
}
