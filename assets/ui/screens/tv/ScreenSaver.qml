import QtQuick
import Kestrow

// Takes no clicks of its own: they go to the TV behind it.
Image {
    source: Qt.resolvedUrl("../../Kestrow/backdrop.svg")
    sourceSize: Qt.size(1920, 1080)

    Logo {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        size: 120
    }
    Rectangle {
        readonly property bool dark: false

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        width: line.width + 72
        height: 104
        radius: height / 2
        color: Theme.paper

        Row {
            id: line
            anchors.centerIn: parent
            spacing: 20

            Icon { anchors.verticalCenter: parent.verticalCenter; name: hint.Ui.state; size: 52; color: Theme.moss }
            Heading {
                id: hint
                Ui.name: "hint"
                anchors.verticalCenter: parent.verticalCenter
                size: text.length > 30 ? 36 : Theme.display
            }
        }
    }
}
