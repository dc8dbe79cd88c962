import QtQuick

// A key of the keyboard, with a word or an icon on it.
Rectangle {
    id: key

    property string text
    property string icon
    property bool lit: false

    implicitWidth: Math.max(height, word.implicitWidth + Theme.gap)
    implicitHeight: 46
    radius: height / 5
    color: Qt.darker(face.color, 1.45)

    Rectangle {
        id: face

        width: key.width
        height: 0.9 * key.height
        radius: key.radius
        color: key.lit ? Theme.amber : Theme.paper

        Icon { anchors.centerIn: parent; name: key.icon; size: 0.6 * key.height; color: Theme.ink }
        Label { id: word; anchors.centerIn: parent; text: key.text; size: Theme.small; strong: true; color: Theme.ink }
    }
}
