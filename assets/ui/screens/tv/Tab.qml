import QtQuick
import Kestrow

// Stands on the top edge of a Sheet, and runs into it while it is selected.
Item {
    id: tab

    readonly property bool selected: Ui.state === "selected"
    readonly property bool dark: !selected
    readonly property color ground: selected ? Theme.paper : area.containsMouse ? Theme.moss : Theme.pine

    width: 96
    height: 64

    Rectangle {
        width: parent.width
        height: parent.height + (tab.selected ? 2 * radius : -5)
        radius: 12
        color: tab.ground
    }
    Item {
        Ui.name: "button"
        anchors.fill: parent

        Clickable { id: area }
    }
}
