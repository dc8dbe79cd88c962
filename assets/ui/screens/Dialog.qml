import QtQuick
import Kestrow

// What the trainee can say. It keeps below the middle, so that the guest's face stays in sight.
Item {
    Item {
        id: room

        // On a phone a unit is about half a pixel.
        readonly property bool small: Ui.state === "small"
        readonly property int fingerHeight: 74

        Ui.name: "panel"
        anchors.centerIn: parent
        width: Ui.size.width
        height: parent.height

        Panel {
            id: ground

            dark: true
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Math.min(room.width, options.shown.length > 6 ? Infinity
                                      : room.small ? 720 + 400 * options.perRow : 620 + 240 * options.perRow)
            height: options.implicitHeight + 2 * options.anchors.margins

            // Four rows at most. Three options to a row share its width by their length, which keeps it low.
            Flow {
                id: options

                readonly property var shown: Array.from(visibleChildren).filter(child => child.text !== undefined)
                readonly property int perRow: room.small && shown.length === 4 ? 2 : Math.ceil(shown.length / 4)

                function rowOf(option) {
                    const first = perRow * Math.floor(shown.indexOf(option) / perRow)
                    return first >= 0 ? shown.slice(first, first + perRow) : [option]
                }
                function widthOf(option) {
                    const row = rowOf(option)
                    const claim = item => perRow > 2 ? item.text.length + 14 : 1
                    const share = claim(option) / row.reduce((sum, item) => sum + claim(item), 0)
                    return Math.floor(share * (width - spacing * (row.length - 1)))
                }
                function heightOf(option) {
                    const tallest = Math.max(...rowOf(option).map(item => item.implicitHeight))
                    return room.small ? Math.max(room.fingerHeight, tallest - 12) : tallest
                }

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: room.small ? 8 : 12 }
                spacing: Theme.tight

                Rows {
                    Ui.name: "options"

                    Option {
                        width: options.widthOf(this)
                        height: options.heightOf(this)
                        size: room.small ? (options.perRow > 2 ? 26 : 29) : options.perRow > 2 ? 21 : 23
                        // None may look like the right answer.
                        current: false
                    }
                }
            }
        }

        Rectangle {
            Ui.name: "cancel"
            anchors { right: ground.right; bottom: ground.top; bottomMargin: Theme.tight }
            width: room.small ? 88 : 68
            height: width
            radius: width / 2
            color: area.containsMouse ? Theme.moss : ground.color
            border { width: 2; color: Theme.fade(Theme.white, 0.5) }

            Icon { anchors.centerIn: parent; name: "x"; size: Math.round(0.47 * parent.width) }
            Clickable { id: area }
        }
    }
}
