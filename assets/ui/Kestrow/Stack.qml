import QtQuick

// A column whose children take its width. Wrap a child in an Item or a Row to keep it narrower.
Column {
    id: stack

    function stretch() {
        for (let i = 0; i < children.length; ++i)
            children[i].width = Qt.binding(() => stack.width)
    }

    spacing: Theme.gap
    onChildrenChanged: stretch()
    Component.onCompleted: stretch()
}
