import QtQuick

// A Lucide icon by its name.
Image {
    id: icon

    property string name
    property color color: Theme.text(icon)
    property real size: 24

    width: size
    height: size
    // Twice the size, because the canvas is scaled up in large windows.
    sourceSize: Qt.size(2 * size, 2 * size)
    source: name ? "image://icon/" + name + "/" + String(color).slice(1) : ""
    mipmap: true
}
