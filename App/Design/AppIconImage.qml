import QtQuick

// The app's icon, stretched to a `size` × `size` square.
Image {
    property real size: 64

    width: size
    height: size
    source: "images/com.tarsel.app.png"
    fillMode: Image.Stretch
    smooth: true
    mipmap: true
    Accessible.ignored: true
}
