import QtQuick

// A rounded ground, light or dark, that keeps clicks from what lies behind it.
Rectangle {
    property bool dark: false

    radius: Theme.cardRadius
    color: dark ? Theme.fade(Theme.forest, 0.95) : Theme.paper

    MouseArea { anchors.fill: parent; hoverEnabled: true }
}
