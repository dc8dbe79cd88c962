import QtQuick
import Kestrow

// Points up. It fills from its tail as the trainee nears what it points at.
Item {
    component Shape: Canvas {
        property color color

        width: 256
        height: 256
        onPaint: {
            const pen = getContext("2d")
            pen.lineJoin = "round"
            pen.lineWidth = 11
            pen.strokeStyle = Theme.night
            pen.fillStyle = color
            pen.beginPath()
            for (const [x, y] of [[128, 14], [214, 128], [162, 128], [162, 240], [94, 240], [94, 128], [42, 128]])
                pen.lineTo(x, y)
            pen.closePath()
            pen.fill()
            pen.stroke()
        }
    }

    Item {
        id: arrow

        Ui.name: "arrow"
        anchors.fill: parent

        Shape { color: Theme.paper }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * arrow.Ui.value
            clip: true

            Shape { anchors.bottom: parent.bottom; color: Theme.amber }
        }
    }
}
