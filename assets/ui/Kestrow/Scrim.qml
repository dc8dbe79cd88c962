import QtQuick

// Dims the game behind a dialog and takes every click that misses it.
Rectangle {
    anchors.fill: parent
    color: Theme.fade(Theme.night, 0.72)

    MouseArea { anchors.fill: parent; hoverEnabled: true }
}
