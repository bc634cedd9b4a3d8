import QtQuick

// The app's icon, stretched to a `size` × `size` square.
Image {
    property real size: 64

    width: size
    height: size
    // Within this module's own resources, wherever the component is used from.
    source: "qrc:/qt/qml/Tarsel/Design/images/com.tarsel.app.png"
    fillMode: Image.Stretch
    smooth: true
    mipmap: true
    Accessible.ignored: true
}
