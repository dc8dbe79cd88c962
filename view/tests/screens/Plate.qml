import QtQuick

// One colour with a mark in the top left corner, which shows how a panel is turned.
Rectangle {
    color: "#00ff00"

    Rectangle {
        width: parent.width / 4
        height: parent.height / 4
        color: "#0000ff"
    }
}
