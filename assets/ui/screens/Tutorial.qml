import QtQuick
import Kestrow

// The tutorial's aids. They keep to the edges: the middle is for the coach and for what she points out.
Item {
    id: screen

    // Walking is shown on one side and looking on the other, as the two hands lie.
    component Hint: ControlPicture {
        property bool onRight: false
        property real inset: 2 * Theme.margin

        x: onRight ? parent.width - width - inset : inset
        y: parent.height - height - Theme.margin
    }

    Item {
        Ui.name: "hints"
        anchors.fill: parent

        Hint { Ui.name: "keysUp"; control: "keys"; ways: ["up"] }
        Hint { Ui.name: "keysLeft"; control: "keys"; ways: ["left"] }
        Hint { Ui.name: "mouseAll"; control: "mouse"; ways: ["up", "down", "left", "right"]; onRight: true }
        Hint { Ui.name: "mouseBoth"; control: "mouse"; ways: ["left", "right"]; onRight: true }

        Item {
            id: touch

            readonly property bool mirrored: Ui.state === "mirrored"
            // Next to the real joystick, whose size follows the screen's height.
            readonly property real besideStick: 0.32 * height + Theme.margin

            Ui.name: "touch"
            anchors.fill: parent

            Hint { Ui.name: "stickUp"; control: "stick"; ways: ["up"]; onRight: touch.mirrored; inset: touch.besideStick }
            Hint { Ui.name: "stickLeft"; control: "stick"; ways: ["left"]; onRight: touch.mirrored; inset: touch.besideStick }
            Hint { Ui.name: "swipeAll"; control: "finger"; ways: ["up", "down", "left", "right"]; onRight: !touch.mirrored }
            Hint { Ui.name: "swipeBoth"; control: "finger"; ways: ["left", "right"]; onRight: !touch.mirrored }
        }
    }

    Rectangle {
        id: banner

        // From 0, above the screen, to 1.
        readonly property real arrival: (Ui.size.height + 100) / 200

        Ui.name: "banner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (Theme.gap + height + 1) * arrival - height - 1
        width: instruction.width + 2 * Theme.margin
        height: Math.max(progress.height, instruction.height + Theme.gap)
        radius: Theme.cardRadius
        color: Theme.paper
        border { width: 3; color: Theme.amber }

        Label {
            id: instruction

            Ui.name: "instruction"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, screen.width - 2 * (progress.width + 2 * Theme.gap + Theme.margin))
            horizontalAlignment: Text.AlignHCenter
            size: 25
            strong: true
            color: Theme.ink
        }
    }

    Rectangle {
        id: progress

        Ui.name: "progress"
        x: Theme.gap
        y: Theme.gap
        width: back.width + 2 * Theme.gap
        height: 64
        radius: Theme.cardRadius
        color: Theme.fade(Theme.night, 0.82)

        Label { Ui.name: "caption"; x: Theme.gap; y: 9; width: back.width; maximumLineCount: 1; elide: Text.ElideRight; strong: true }
        Rectangle {
            id: back

            Ui.name: "Back"
            x: Theme.gap
            y: 40
            width: Ui.size.width
            height: Ui.size.height
            radius: height / 2
            color: Theme.fade(Theme.paper, 0.24)
        }
        Rectangle {
            Ui.name: "fill"
            anchors { left: back.left; top: back.top }
            width: Ui.size.width
            height: Ui.size.height
            radius: height / 2
            color: Theme.amber
        }
    }
}
