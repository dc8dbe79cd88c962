import QtQuick

// A Stack that scrolls by wheel or drag when it is too high, with a bar that says so.
Flickable {
    id: scroller

    default property alias content: stack.data
    property alias spacing: stack.spacing

    implicitHeight: stack.height
    contentHeight: stack.height
    interactive: contentHeight > height + 1
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds

    Stack {
        id: stack
        width: scroller.width - (scroller.interactive ? 14 : 0)
    }
    Rectangle {
        parent: scroller
        visible: scroller.interactive
        x: scroller.width - width
        y: scroller.visibleArea.yPosition * scroller.height
        width: 6
        height: scroller.visibleArea.heightRatio * scroller.height
        radius: 3
        color: Theme.muted(scroller)
    }
}
