import QtQuick
import Kestrow

// A picture whose corners are rounded by a frame in the colour of the ground around it.
Picture {
    id: photo

    property color ground: Theme.forest
    property real radius: Theme.radius

    Rectangle { anchors.fill: parent; z: -1; color: Theme.fade(Theme.moss, 0.3) }
    Item {
        anchors { fill: parent; margins: -1 }
        clip: true

        Rectangle {
            anchors { fill: parent; margins: 1 - border.width }
            radius: photo.radius + border.width
            color: "transparent"
            border { width: photo.radius; color: photo.ground }
        }
    }
}
