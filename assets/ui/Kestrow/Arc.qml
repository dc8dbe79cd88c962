import QtQuick

// A smooth stroke along a circle: rings, gauges and spinners. Degrees run clockwise from the top.
Canvas {
    id: arc

    property real from: 0
    property real sweep: 360
    property real value: 1
    property real thickness: 6
    property color color: Theme.amber
    property color track: "transparent"

    implicitWidth: 48
    implicitHeight: width
    antialiasing: true
    onFromChanged: requestPaint()
    onSweepChanged: requestPaint()
    onValueChanged: requestPaint()
    onColorChanged: requestPaint()
    onPaint: {
        const pen = getContext("2d")
        const start = (from - 90) * Math.PI / 180
        pen.reset()
        pen.lineWidth = thickness
        pen.lineCap = "round"
        for (const [style, share] of [[track, 1], [color, Math.min(value, 1)]]) {
            if (share <= 0)
                continue
            pen.strokeStyle = style
            pen.beginPath()
            pen.arc(width / 2, height / 2, (width - thickness) / 2 - 1, start, start + share * sweep * Math.PI / 180)
            pen.stroke()
        }
    }
}
