import QtQuick

// A rounded ground, light or dark, that keeps clicks from what lies behind it.
Rectangle {
    property bool dark: false

    radius: Theme.cardRadius
    color: dark ? Theme.forest : Theme.paper
    border.width: 1
    border.color: dark ? Theme.pine : Theme.paper

    MouseArea { anchors.fill: parent; hoverEnabled: true }
}
