import QtQuick

// An error in words, to put next to its cause. Shows an Engine::Text, and takes no room while that is empty.
Item {
    id: notice

    property string text: Ui.text
    property string icon: "circle-alert"
    property color color: Theme.error(notice)

    Ui.manual: true
    visible: Ui.shown && text !== ""
    opacity: Ui.alpha
    implicitWidth: 320
    implicitHeight: label.height

    Icon { id: symbol; anchors.left: parent.left; name: notice.icon; size: 19; color: notice.color }
    Label {
        id: label
        anchors { left: symbol.right; leftMargin: Theme.tight; right: parent.right }
        text: notice.text
        size: Theme.small + 1
        color: notice.color
        font.weight: Font.Medium
    }
}
