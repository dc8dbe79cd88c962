import QtQuick
import Kestrow
import "tv"

// The staff room's TV, 960x540 units. On a phone a unit is about two thirds of a pixel.
Rectangle {
    readonly property bool dark: true

    color: Theme.forest

    ScreenSaver { Ui.name: "screenSaver"; anchors.fill: parent }
    Header { id: header; Ui.name: "header"; width: parent.width }
    Item {
        anchors { fill: parent; margins: Theme.gap; topMargin: header.height + Theme.gap }

        Intro { Ui.name: "intro"; anchors.fill: parent }
        LessonMenu { Ui.name: "menu"; anchors.fill: parent }
        Feedback { Ui.name: "feedback"; anchors.fill: parent }
        Scores { Ui.name: "score"; anchors.fill: parent }
    }
}
