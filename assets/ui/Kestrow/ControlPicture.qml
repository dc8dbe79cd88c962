import QtQuick

// Shows how to work a control: the thing itself, moving the way that it should be moved.
Rectangle {
    id: picture

    // "keys", "mouse", "stick" or "finger".
    property string control
    // Of "up", "down", "left" and "right".
    property var ways: []

    readonly property var steps: ({ up: Qt.point(0, -1), down: Qt.point(0, 1), left: Qt.point(-1, 0), right: Qt.point(1, 0) })
    // Counts through the ways, there and back along each.
    property real beat: 0
    readonly property point step: steps[ways[Math.floor(beat) % ways.length]]
    readonly property real swing: Math.sin(Math.PI * (beat % 1))

    width: 196
    height: control === "keys" ? 140 : 176
    radius: Theme.cardRadius
    color: Theme.fade(Theme.night, 0.82)
    border { width: 1; color: Theme.fade(Theme.paper, 0.2) }

    NumberAnimation on beat {
        running: picture.visible
        from: 0
        to: picture.ways.length
        duration: 1100 * picture.ways.length
        loops: Animation.Infinite
    }

    Repeater {
        model: picture.control === "keys" ? ["up", "left", "down", "right"] : []

        KeyCap {
            x: (picture.width - width) / 2 + 53 * picture.steps[modelData].x
            y: (modelData === "up" ? 20 : 73) + (lit ? 4 * picture.swing : 0)
            icon: "arrow-" + modelData
            lit: picture.ways.includes(modelData)
            opacity: lit ? 1 : 0.45
        }
    }

    Repeater {
        model: picture.control === "keys" ? [] : picture.ways

        Icon {
            x: (picture.width - size) / 2 + 74 * picture.steps[modelData].x
            y: (picture.height - size) / 2 + 66 * picture.steps[modelData].y
            name: "arrow-" + modelData
            size: 32
            color: Theme.amber
        }
    }

    Rectangle {
        visible: picture.control === "stick"
        anchors.centerIn: parent
        width: 100
        height: width
        radius: width / 2
        color: Theme.fade(Theme.paper, 0.08)
        border { width: 2; color: Theme.fade(Theme.paper, 0.6) }
    }

    Item {
        x: picture.width / 2 + 24 * picture.step.x * picture.swing
        y: picture.height / 2 + (picture.control === "stick" ? 24 : 14) * picture.step.y * picture.swing

        Rectangle {
            visible: picture.control === "stick"
            anchors.centerIn: parent
            width: 46
            height: width
            radius: width / 2
            color: Theme.amber

            Icon { anchors.centerIn: parent; name: "move"; color: Theme.forest }
        }
        Icon { visible: picture.control === "finger"; anchors.centerIn: parent; name: "pointer"; size: 68 }
        Rectangle {
            visible: picture.control === "mouse"
            anchors.centerIn: parent
            width: 46
            height: 70
            radius: width / 2
            color: Theme.paper

            Rectangle { x: 22; width: 2; height: 30; color: Theme.slate }
            Rectangle { y: 29; width: parent.width; height: 2; color: Theme.slate }
            Rectangle { x: 19; y: 9; width: 8; height: 14; radius: 4; color: Theme.forest }
        }
    }
}
