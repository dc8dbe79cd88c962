import QtQuick
import QtQuick.Layouts
import Kestrow

// What the trainee can say. It keeps below the middle, so that the guest's face stays in sight.
Item {
    Item {
        Ui.name: "panel"
        anchors.fill: parent

        Panel {
            id: ground

            dark: true
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.tight }
            width: [0, 860, 1100, 1260][options.columns]
            height: options.implicitHeight + 2 * options.anchors.margins

            GridLayout {
                id: options

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                // Four rows at most, as far as the width allows. The repeater counts as a child.
                columns: Math.max(1, Math.min(3, Math.ceil((visibleChildren.length - 1) / 4)))
                rowSpacing: Theme.tight
                columnSpacing: Theme.tight

                Rows {
                    Ui.name: "options"

                    Option {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        size: options.columns > 2 ? 21 : 23
                        // None may look like the right answer.
                        current: false
                    }
                }
            }
        }

        Rectangle {
            Ui.name: "cancel"
            anchors { right: ground.right; bottom: ground.top; bottomMargin: Theme.tight }
            width: 68
            height: width
            radius: width / 2
            color: area.containsMouse ? Theme.moss : ground.color

            Icon { anchors.centerIn: parent; name: "x"; size: 32 }
            Clickable { id: area }
        }
    }
}
