import QtQuick
import Kestrow

// The sheet on the clipboard beside the lesson door.
Rectangle {
    readonly property bool dark: false

    color: Theme.paper

    Stack {
        anchors { fill: parent; margins: Theme.margin; topMargin: 36 }
        spacing: 12

        Label { Ui.name: "course"; size: 20; strong: true; color: Theme.moss }
        Heading { Ui.name: "lesson"; size: 36 }
        Rectangle { height: 4; radius: 2; color: Theme.amber }
        Label { Ui.name: "mission"; size: 25 }
    }
}
