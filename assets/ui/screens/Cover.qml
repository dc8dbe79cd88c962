import QtQuick
import Kestrow

// One colour over the whole window, for fades: the colour of the Engine::Picture "cover".
Rectangle {
    id: cover
    Ui.name: "cover"
    color: Ui.color

    // The state "loading" keeps a cover that stays from looking like a hang.
    Column {
        anchors.centerIn: parent
        visible: cover.Ui.state === "loading"
        opacity: Math.pow(cover.color.a, 4)
        spacing: Theme.margin

        Mark { size: 72 }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
