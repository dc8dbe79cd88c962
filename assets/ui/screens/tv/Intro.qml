import QtQuick
import Kestrow

// A slide with its spoken words beside it, over the buttons of a player.
Item {
    id: intro

    readonly property bool mirrored: LayoutMirroring.enabled

    Photo { id: slide; Ui.name: "slide"; anchors.left: parent.left; width: 620; height: 360 }
    Paragraph {
        Ui.name: "words"
        anchors { left: slide.right; leftMargin: 24; right: parent.right; rightMargin: 4 }
        height: slide.height - 24
        size: 27
        strong: true
        verticalAlignment: Text.AlignVCenter
    }
    Dots { anchors { left: slide.right; leftMargin: 24; bottom: slide.bottom } }

    Row {
        anchors { left: parent.left; bottom: parent.bottom }
        spacing: 10

        Button {
            Ui.name: "previous"
            width: 84
            size: Theme.large
            icon: intro.mirrored ? "skip-forward" : "skip-back"
        }
        Button { Ui.name: "play"; width: 84; size: Theme.large; icon: "play" }
        Button { Ui.name: "pause"; width: 84; size: Theme.large; icon: "pause" }
        Button { Ui.name: "restart"; width: 84; size: Theme.large; icon: "rotate-ccw" }
        Button { Ui.name: "stop"; size: Theme.large; icon: "square" }
    }
    Button {
        Ui.name: "next"
        anchors { left: slide.right; leftMargin: 24; right: parent.right; bottom: parent.bottom }
        size: Theme.large
        icon: intro.mirrored ? "skip-back" : "skip-forward"
        primary: Ui.state === "highlighted"
    }
}
