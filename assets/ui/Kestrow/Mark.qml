import QtQuick

// The Kestrow mark.
Image {
    property real size: 48

    width: size
    height: size
    sourceSize: Qt.size(2 * size, 2 * size)
    source: Qt.resolvedUrl("mark.svg")
    mipmap: true
}
