import QtQuick
import Kestrow

// One colour over the whole window, for fades: the colour of the Engine::Picture "cover".
Rectangle {
    Ui.name: "cover"
    color: Ui.color
}
