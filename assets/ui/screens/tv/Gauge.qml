import QtQuick
import Kestrow

// A dial from 0 to 100. Its needle swings up to the widget's angle, where 0 is upright.
Item {
    id: gauge

    readonly property real radius: width / 2
    readonly property real angle: -90 + Ui.value * (Ui.angle + 90)

    height: radius + 44
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Painted at twice its size, because the TV is scaled up in large windows.
    Canvas {
        width: 2 * gauge.width
        height: gauge.width + 4
        scale: 0.5
        transformOrigin: Item.TopLeft
        smooth: true
        onPaint: {
            const pen = getContext("2d")
            const blend = (from, to, share) => Qt.tint(from, Theme.fade(to, share))
            const segments = 20, thickness = 52, outer = width / 2
            pen.reset()
            pen.lineWidth = thickness
            for (let i = 0; i < segments; ++i) {
                const share = (i + 0.5) / segments
                pen.strokeStyle = share < 0.55 ? blend(Qt.lighter(Theme.bad, 1.15), Theme.amber, share / 0.55)
                    : blend(Theme.amber, Qt.lighter(Theme.good, 1.2), Math.min((share - 0.55) / 0.3, 1))
                pen.beginPath()
                pen.arc(outer, outer, outer - thickness / 2 - 1,
                        Math.PI * (1 + (i + 0.07) / segments), Math.PI * (1 + (i + 0.93) / segments))
                pen.stroke()
            }
        }
    }
    Item {
        x: gauge.radius
        y: gauge.radius

        Repeater {
            model: 11
            Item {
                rotation: -90 + 18 * index

                Rectangle {
                    x: -width / 2
                    y: 33 - gauge.radius
                    width: 2
                    height: index % 5 ? 6 : 12
                    antialiasing: true
                    color: Theme.sage
                }
            }
        }
        Item {
            rotation: gauge.angle

            Rectangle { x: -3; y: 16 - gauge.radius; width: 6; height: -y; radius: 3; color: Theme.white }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 26
            height: width
            radius: width / 2
            color: Theme.forest
            border { width: 6; color: Theme.white }
        }
    }
    Label {
        anchors { left: parent.left; leftMargin: 7; bottom: parent.bottom; bottomMargin: 16 }
        text: "0"
        muted: true
    }
    Label {
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 16 }
        text: "100"
        muted: true
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: gauge.Ui.text
        size: 19
        strong: true
        muted: true
    }
}
