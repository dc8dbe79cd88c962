import QtQuick

// Shows an Engine::Button as a line of a list. It grows with its text, and stands out in the state "selected".
Rectangle {
    id: option

    property string text: Ui.text
    property string icon
    property int size: Theme.body
    property bool current: Ui.state === "selected"
    readonly property bool lit: area.containsMouse || Ui.selected
    readonly property bool dark: !lit && Theme.isDark(parent)
    readonly property alias hovered: area.containsMouse
    signal chosen

    implicitWidth: 360
    implicitHeight: Math.max(Theme.control * size / Theme.body, label.implicitHeight + size)
    radius: Theme.radius
    color: lit ? Theme.amber : dark ? (current ? Theme.moss : Theme.pine) : (current ? Theme.sand : Theme.white)

    Label {
        id: label
        anchors { left: parent.left; right: symbol.left; margins: option.size; verticalCenter: parent.verticalCenter }
        opacity: option.enabled ? 1 : 0.45
        text: option.text
        size: option.size
        font.weight: Font.Medium
    }
    Icon {
        id: symbol
        anchors { right: parent.right; rightMargin: name ? option.size : 0; verticalCenter: parent.verticalCenter }
        name: option.icon
        size: name ? Math.round(1.2 * option.size) : 0
    }
    Clickable { id: area; onClicked: option.chosen() }
}
