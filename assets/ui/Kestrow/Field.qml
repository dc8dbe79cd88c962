import QtQuick

// Shows an Engine::InputField.
Rectangle {
    id: field

    property string icon
    property string placeholder: Ui.placeholder
    property bool invalid: Ui.state === "invalid"
    property int size: Theme.body
    readonly property bool dark: false

    implicitWidth: 320
    implicitHeight: Theme.control * size / Theme.body
    radius: Theme.radius
    color: enabled ? Theme.white : Theme.sand
    border.width: Ui.selected || invalid ? 2 : 1.5
    border.color: invalid ? Theme.bad : !Ui.selected ? Theme.stone : Theme.isDark(parent) ? Theme.amber : Theme.moss

    // The widget has the last word on text and focus, so a refused edit is undone.
    Ui.onChanged: {
        if (input.text !== Ui.text)
            input.text = Ui.text
        input.focus = Ui.selected
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: input.focus = true
    }
    Icon {
        id: symbol
        anchors { left: parent.left; leftMargin: name ? 0.85 * field.size : 0; verticalCenter: parent.verticalCenter }
        name: field.icon
        size: name ? Math.round(1.15 * field.size) : 0
        color: Theme.slate
    }
    TextInput {
        id: input
        anchors { left: symbol.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        anchors { leftMargin: 0.75 * field.size; rightMargin: 0.75 * field.size }
        verticalAlignment: TextInput.AlignVCenter
        clip: contentWidth > width
        color: Theme.ink
        selectionColor: Theme.amber
        selectedTextColor: Theme.ink
        selectByMouse: true
        font.family: Theme.font
        font.pixelSize: field.size
        echoMode: field.Ui.masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        onTextEdited: field.Ui.type(text)
        onFocusChanged: if (focus && !field.Ui.selected) field.Ui.click()

        Label {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            visible: input.text === ""
            text: field.placeholder
            size: field.size
            muted: true
            opacity: 0.8
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
}
