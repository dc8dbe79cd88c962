import QtQuick

// Shows an Engine::Toggle: its caption, and a switch at the far end.
Item {
    id: toggle

    property string text: Ui.text
    property bool on: Ui.on

    implicitWidth: (text ? label.implicitWidth + Theme.gap : 0) + track.width
    implicitHeight: Math.max(44, label.height)

    Label {
        id: label
        anchors { left: parent.left; right: track.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        text: toggle.text
        opacity: toggle.enabled ? 1 : 0.45
    }
    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 54
        height: 30
        radius: 15
        opacity: toggle.enabled ? 1 : 0.45
        color: !toggle.on ? Theme.line(toggle) : Theme.isDark(toggle) ? Theme.amber : Theme.moss
        Behavior on color { ColorAnimation { duration: Theme.quickMs } }

        Rectangle {
            x: toggle.on ? 27 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: Theme.white
            Behavior on x { NumberAnimation { duration: Theme.quickMs } }
        }
        FocusRing { visible: toggle.Ui.selected }
    }
    Clickable {}
}
