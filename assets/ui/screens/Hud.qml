import QtQuick
import Kestrow

Item {
    // A shade along the top while the head is held, to show that the mouse now points instead of looks.
    Rectangle {
        Ui.name: "lockHead"
        width: parent.width
        height: 0.1 * parent.height
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.fade(Theme.night, 0.3) }
            GradientStop { position: 1; color: Theme.fade(Theme.night, 0) }
        }
    }

    Item {
        id: crosshair

        readonly property string mode: Ui.state
        readonly property real hold: Ui.value
        readonly property bool usable: mode === "HoverSelectable" || mode === "SelectableClicked"

        Ui.name: "crosshair"
        anchors.centerIn: parent

        Item {
            opacity: crosshair.mode === "Hidden" ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: Theme.quickMs } }

            Rectangle {
                anchors.centerIn: parent
                width: ({ Hover: 22, HoverSelectable: 34, SelectableClicked: 26 })[crosshair.mode] ?? 0
                height: width
                radius: width / 2
                color: Theme.fade(Theme.night, 0.25)
                border { width: 3; color: crosshair.usable ? Theme.amber : Theme.white }
                Behavior on width { NumberAnimation { duration: Theme.quickMs } }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 9
                height: width
                radius: width / 2
                color: Theme.white
                border { width: 1.5; color: Theme.fade(Theme.night, 0.7) }
            }
            Arc {
                anchors.centerIn: parent
                visible: crosshair.hold > 0
                width: 54
                value: crosshair.hold
                track: Theme.fade(Theme.night, 0.5)
            }
        }
    }
}
