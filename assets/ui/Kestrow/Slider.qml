import QtQuick

// Shows an Engine::Slider. One that takes whole numbers has a notch for each.
Item {
    id: slider

    readonly property real _range: Ui.maximum - Ui.minimum
    readonly property real _fraction: _range > 0 ? (Ui.value - Ui.minimum) / _range : 0

    implicitWidth: 280
    implicitHeight: 44

    ProgressBar {
        id: track
        x: knob.width / 2
        width: parent.width - knob.width
        height: 6
        anchors.verticalCenter: parent.verticalCenter
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        value: slider._fraction

        Repeater {
            model: slider.Ui.whole && slider._range > 0 && slider._range <= 12 ? slider._range + 1 : 0
            Rectangle {
                x: track.width * index / slider._range - width / 2
                y: -2
                width: 10
                height: 10
                radius: 5
                color: index / slider._range <= slider._fraction ? track.fill
                     : Theme.isDark(slider) ? Theme.moss : Theme.stone
            }
        }
    }
    Rectangle {
        id: knob
        x: slider._fraction * track.width
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: Theme.white
        border.width: 3
        border.color: slider.enabled ? track.fill : Theme.stone

        FocusRing { visible: slider.Ui.selected }
    }
    MouseArea {
        function slide(mouse) { slider.Ui.slide(slider.Ui.minimum + slider._range * (mouse.x - track.x) / track.width) }

        anchors.fill: parent
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => slide(mouse)
        onPositionChanged: mouse => slide(mouse)
    }
}
