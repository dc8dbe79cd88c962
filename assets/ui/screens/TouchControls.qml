import QtQuick
import Kestrow

Item {
    // Its offset and size are shares of the screen.
    Rectangle {
        id: stick

        Ui.name: "stick"
        width: Ui.size.x * parent.width
        height: width
        x: Ui.offset.x * parent.width - width / 2
        y: Ui.offset.y * parent.height - height / 2
        radius: width / 2
        color: Theme.fade(Theme.night, 0.3)
        border { width: 2; color: Theme.fade(Theme.paper, 0.7) }

        // Its offset is the tilt, right and up.
        Rectangle {
            Ui.name: "knob"
            width: 0.45 * stick.width
            height: width
            x: (1 + Ui.offset.x) * (stick.width - width) / 2
            y: (1 - Ui.offset.y) * (stick.height - height) / 2
            radius: width / 2
            color: Theme.fade(Theme.paper, 0.85)
        }
    }

    Rectangle {
        Ui.name: "menu"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        width: 64
        height: width
        radius: width / 2
        color: Theme.fade(Theme.night, 0.6)

        Icon { anchors.centerIn: parent; name: "menu"; size: 30 }
        Clickable {}
    }
}
