import QtQuick

// Text in the colour that suits its ground. Shows an Engine::Text, and wraps when it is given a width.
Text {
    id: label

    property int size: Theme.body
    property bool muted: false
    property bool strong: false

    text: Ui.text
    textFormat: Ui.rich ? Text.StyledText : Text.PlainText
    color: Ui.tinted ? Ui.color : muted ? Theme.muted(label) : Theme.text(label)
    font.family: Theme.font
    font.pixelSize: Ui.fontSize > 0 ? Ui.fontSize : size
    font.weight: strong ? Font.DemiBold : Font.Normal
    wrapMode: Text.Wrap
}
