import QtQuick
import Kestrow

// What is drawn on the whiteboard: a column for each day, with a name on a sticky note.
Item {
    id: board

    readonly property bool dark: false
    readonly property var noteColors: ["#ffe08a", "#bfe6c8", "#ffc9b8", "#bfe0f2"]

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin }
        spacing: 10

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "calendar-days"; size: 32; color: Theme.pine }
        Heading { text: "Rota · week"; color: Theme.pine }
        Heading { Ui.name: "week"; color: Theme.pine }
    }
    Row {
        id: columns
        anchors { fill: parent; margins: 8; topMargin: 88; bottomMargin: Theme.margin }

        Rows {
            id: days
            Ui.name: "days"

            Item {
                id: day
                width: columns.width / 7
                height: columns.height

                Rectangle { width: parent.width; height: 34; color: Theme.pine }
                Rectangle { visible: index > 0; width: 1; height: parent.height; color: Theme.stone }
                Label {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                    text: Qt.locale(days.Ui.state).dayName((index + 1) % 7, Locale.ShortFormat)
                    strong: true
                    color: Theme.paper
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 70 + 1.5 * day.Ui.offset.y
                    width: 64
                    height: 56
                    rotation: day.Ui.angle
                    antialiasing: true
                    color: board.noteColors[index % board.noteColors.length]

                    Label {
                        anchors { fill: parent; margins: 2 }
                        text: day.Ui.text
                        size: day.Ui.fontSize || Theme.small
                        minimumPixelSize: 8
                        fontSizeMode: Text.HorizontalFit
                        wrapMode: Text.NoWrap
                        strong: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
