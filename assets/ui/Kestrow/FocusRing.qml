import QtQuick

// Marks the control that Tab has reached.
Rectangle {
    anchors.fill: parent
    anchors.margins: -4
    radius: (parent.radius ?? Theme.radius) + 4
    color: "transparent"
    border.width: 2
    border.color: Theme.isDark(parent.parent) ? Theme.amber : Theme.moss
}
