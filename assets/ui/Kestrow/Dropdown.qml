import QtQuick

// Shows an Engine::Dropdown.
Rectangle {
    id: dropdown

    property bool open: false
    readonly property bool dark: false

    implicitWidth: 320
    implicitHeight: Theme.control
    radius: Theme.radius
    color: enabled ? Theme.white : Theme.sand
    border.width: open || Ui.selected ? 2 : 1.5
    border.color: open || Ui.selected ? Theme.moss : Theme.stone
    onVisibleChanged: open = false

    Label {
        anchors { left: parent.left; right: arrow.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        text: dropdown.Ui.options[dropdown.Ui.index] ?? ""
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Icon {
        id: arrow
        anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        name: dropdown.open ? "chevron-up" : "chevron-down"
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            // The list lies over the whole canvas, so that nothing clips or covers it.
            cover.parent = dropdown.Ui.canvas()
            const corner = dropdown.mapToItem(cover.parent, 0, 0)
            const below = corner.y + dropdown.height + 4
            list.x = corner.x
            list.y = below + list.height <= cover.parent.height ? below : Math.max(0, corner.y - list.height - 4)
            dropdown.open = true
        }
    }
    MouseArea {
        id: cover
        anchors.fill: parent
        z: 1000
        visible: dropdown.open
        hoverEnabled: true
        onClicked: dropdown.open = false

        Card {
            id: list
            width: dropdown.width
            padding: 6
            spacing: 2
            radius: Theme.radius
            color: Theme.white
            border.color: Theme.stone

            Repeater {
                model: dropdown.Ui.options
                Option {
                    height: 44
                    text: modelData
                    icon: index === dropdown.Ui.index ? "check" : ""
                    onChosen: {
                        dropdown.Ui.choose(index)
                        dropdown.open = false
                    }
                }
            }
        }
    }
}
