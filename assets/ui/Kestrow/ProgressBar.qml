import QtQuick

// Shows the fill of an Engine::Picture, or any `value` from 0 to 1.
Rectangle {
    id: bar

    property real value: Ui.value
    property color fill: Ui.tinted ? Ui.color : Theme.isDark(bar) ? Theme.amber : Theme.moss

    implicitWidth: 280
    implicitHeight: 10
    radius: height / 2
    color: Theme.line(bar)

    Rectangle {
        anchors.left: parent.left
        visible: bar.value > 0
        width: Math.max(height, bar.width * Math.min(bar.value, 1))
        height: bar.height
        radius: bar.radius
        color: bar.fill
    }
}
