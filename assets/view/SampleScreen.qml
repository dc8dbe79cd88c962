import QtQuick
import Kestrow

// What the shop's screens show only now and then (a tip, the crosshair as it aims, the shade of a held head), whole
// and halfway through a fade. It is drawn outside the window as the scene loads, so that the renderer has prepared
// all of it before the first of them appears.
Row {
    Repeater {
        model: [1, 0.5]

        Column {
            required property real modelData

            opacity: modelData

            Tip {
                title: "Talk to a customer"
                advice: "Come close, look at their face and click."
            }
            Rectangle {
                width: 120
                height: 48
                radius: Theme.radius
                color: Theme.fade(Theme.night, 0.6)

                KeyCap { anchors.centerIn: parent; text: "Esc"; height: 30 }
            }
            Rectangle {
                width: 34
                height: width
                radius: width / 2
                color: Theme.fade(Theme.night, 0.25)
                border { width: 3; color: Theme.amber }

                Rectangle {
                    anchors.centerIn: parent
                    width: 9
                    height: width
                    radius: width / 2
                    color: Theme.white
                    border { width: 1.5; color: Theme.fade(Theme.night, 0.7) }
                }
            }
            Rectangle {
                width: 372
                height: 72
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.fade(Theme.night, 0.3) }
                    GradientStop { position: 1; color: Theme.fade(Theme.night, 0) }
                }
            }
        }
    }
}
