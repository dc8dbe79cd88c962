import QtQuick
import Kestrow

Item {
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
