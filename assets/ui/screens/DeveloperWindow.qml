import QtQuick
import Kestrow

// Engine::DeveloperWindow: a title over lines of label and value. In the state "log" they are small, bold and yellow.
Item {
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Rectangle {
        id: window
        Ui.name: "window"
        readonly property real lineHeight: Math.max(Ui.size.height, 10)
        readonly property bool isLog: Ui.state === "log"

        // Dragging changes x and y, so that new values leave the window where it was put.
        transform: Translate { x: window.Ui.offset.x; y: window.Ui.offset.y }
        width: Ui.size.width
        height: lines.height + 8
        radius: 4
        color: Theme.fade(Theme.night, 0.85)

        MouseArea { anchors.fill: parent; enabled: window.Ui.on; drag.target: window }
        Column {
            id: lines
            x: 6
            y: 4
            width: parent.width - 12

            Label { text: window.Ui.text; size: 0.8 * window.lineHeight; strong: true; color: Theme.amber }
            Repeater {
                model: window.Ui.options.length
                Row {
                    id: line
                    readonly property var cells: (window.Ui.options[index] ?? "").split("\t")

                    Repeater {
                        model: 2
                        Label {
                            width: lines.width * (index ? window.Ui.value : 1 - window.Ui.value)
                            height: window.lineHeight
                            text: line.cells[index] ?? ""
                            size: window.isLog ? 11 : 0.72 * window.lineHeight
                            font.letterSpacing: window.isLog ? -0.45 : 0
                            strong: window.isLog
                            color: window.isLog ? "#ffeb04" : index ? Theme.paper : Theme.sage
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
