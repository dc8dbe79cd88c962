import QtQuick
import Kestrow

// Engine::DeveloperWindow: a title over lines of label and value.
Item {
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Rectangle {
        id: window
        Ui.name: "window"
        readonly property real lineHeight: Math.max(Ui.size.height, 10)

        x: Ui.offset.x
        y: Ui.offset.y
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
                            size: 0.72 * window.lineHeight
                            muted: index === 0
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
