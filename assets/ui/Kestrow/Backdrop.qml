import QtQuick

// The mountain evening behind screens that have no game behind them.
Image {
    readonly property bool dark: true

    anchors.fill: parent
    source: Qt.resolvedUrl("backdrop.svg")
    sourceSize: Qt.size(1920, 1080)
    fillMode: Image.PreserveAspectCrop

    MouseArea { anchors.fill: parent }
}
