import QtQuick
import Kestrow

// One colour over the whole window, for fades: the colour of the Engine::Picture "cover".
Rectangle {
    id: cover
    Ui.name: "cover"
    color: Ui.color

    // A cover that stays is hiding a load, and should not look like a hang.
    Spinner {
        anchors.centerIn: parent
        width: 44
        visible: cover.color.a === 1

        SequentialAnimation on opacity {
            running: cover.color.a === 1

            PropertyAction { value: 0 }
            PauseAnimation { duration: 1100 }
            NumberAnimation { to: 1; duration: 300 }
        }
    }
}
