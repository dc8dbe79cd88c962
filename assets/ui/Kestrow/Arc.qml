import QtQuick

// A smooth stroke along a circle: rings, gauges and spinners. Degrees run clockwise from the top.
Item {
    id: arc

    property real from: 0
    property real sweep: 360
    property real value: 1
    property real thickness: 6
    property color color: Theme.amber
    property color track: "transparent"

    implicitWidth: 48
    implicitHeight: width

    // Painted at twice the size, because the canvas is scaled up in large windows.
    Canvas {
        readonly property var look: [arc.from, arc.sweep, arc.value, arc.thickness, arc.color.toString(), arc.track.toString()]

        anchors.centerIn: parent
        width: 2 * arc.width
        height: 2 * arc.height
        scale: 0.5
        antialiasing: true
        onLookChanged: requestPaint()
        onPaint: {
            const pen = getContext("2d")
            const start = (arc.from - 90) * Math.PI / 180
            pen.reset()
            pen.lineWidth = 2 * arc.thickness
            pen.lineCap = "round"
            for (const [style, share] of [[arc.track, 1], [arc.color, Math.min(arc.value, 1)]]) {
                if (share <= 0)
                    continue
                pen.strokeStyle = style
                pen.beginPath()
                pen.arc(width / 2, height / 2, Math.max(0, width / 2 - arc.thickness - 2), start,
                        start + share * arc.sweep * Math.PI / 180)
                pen.stroke()
            }
        }
    }
}
