import QtQuick
import Kestrow

// The on-screen joystick, in the window's pixels.
Rectangle {
    id: stick

    property point centre
    property point tilt
    property bool held

    x: centre.x - radius
    y: centre.y - radius
    width: 2 * radius
    height: width
    visible: false
    color: Theme.fade(Theme.night, 0.4)
    border.width: 2
    border.color: Theme.fade(Theme.paper, 0.6)

    Rectangle {
        x: stick.radius * (1 + 0.7 * stick.tilt.x) - radius
        y: stick.radius * (1 - 0.7 * stick.tilt.y) - radius
        width: 0.9 * stick.radius
        height: width
        radius: width / 2
        color: stick.held ? Theme.amber : Theme.fade(Theme.paper, 0.85)

        Icon { anchors.centerIn: parent; name: "move"; size: Math.max(1, parent.radius); color: Theme.forest }
    }
}
