import QtQuick
import Kestrow

// What a world panel is made of, drawn unseen as the scene loads, so that the renderer has prepared all of it before
// the first real panel opens.
Panel {
    dark: true
    width: 640
    height: 120

    Option {
        x: 12
        y: 12
        width: 420
        size: 23
        text: "Good morning, how can I help you?"
        current: false
    }
    Rectangle {
        x: 460
        y: 12
        width: 68
        height: width
        radius: width / 2
        color: Theme.moss
        border { width: 2; color: Theme.fade(Theme.white, 0.5) }

        Icon { anchors.centerIn: parent; name: "x"; size: 32 }
    }
}
