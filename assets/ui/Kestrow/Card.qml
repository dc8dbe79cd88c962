import QtQuick

// A panel that stacks its children and is as high as they are. They take its width, as in a Stack.
Panel {
    id: card

    default property alias content: stack.data
    property real padding: Theme.margin
    property alias spacing: stack.spacing
    readonly property alias innerWidth: stack.width

    implicitWidth: 440
    implicitHeight: stack.height + 2 * padding

    Stack {
        id: stack
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
    }
}
