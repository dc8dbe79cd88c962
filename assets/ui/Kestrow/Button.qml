import QtQuick

// Shows an Engine::Button: a caption, an icon, or both.
Rectangle {
    id: button

    property string text: Ui.text
    property string icon
    // The one action that a screen leads to.
    property bool primary: false
    // No outline, for lesser actions.
    property bool quiet: false
    property int size: Theme.body
    readonly property bool dark: !primary && Theme.isDark(parent)
    readonly property color _ink: dark ? Theme.paper : Theme.ink

    implicitWidth: text ? content.implicitWidth + 2.6 * size : implicitHeight
    implicitHeight: Theme.control * size / Theme.body
    radius: Theme.radius
    color: !primary ? Theme.fade(_ink, area.pressed ? 0.2 : area.containsMouse ? 0.1 : 0)
         : !enabled ? Theme.stone
         : area.pressed ? Qt.darker(Theme.amber, 1.1)
         : area.containsMouse ? Qt.lighter(Theme.amber, 1.13) : Theme.amber
    border.width: primary || quiet ? 0 : 1.5
    border.color: Theme.line(button)
    Behavior on color { ColorAnimation { duration: Theme.quickMs } }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 0.55 * button.size
        opacity: button.enabled ? 1 : 0.4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: button.icon
            size: Math.round(1.25 * button.size)
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: button.text
            size: button.size
            strong: true
        }
    }
    FocusRing { visible: button.Ui.selected }
    Clickable { id: area }
}
