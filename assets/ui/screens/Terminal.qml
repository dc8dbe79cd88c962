import QtQuick
import Kestrow

// App::LoginTerminal, 800 units wide. Without its cancel button nobody stands at it, and it speaks up.
Rectangle {
    id: screen

    readonly property bool dark: true
    readonly property bool idle: !cancel.Ui.shown

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.forest }
        GradientStop { position: 1; color: Theme.night }
    }

    Icon {
        anchors { left: parent.left; top: parent.top; margins: 36 }
        name: "id-card"
        size: 64
        color: Theme.amber
    }
    Button {
        id: cancel
        Ui.name: "cancel"
        anchors { right: parent.right; top: parent.top; margins: 30 }
        size: 25
        icon: "x"
    }

    Stack {
        id: dialog
        anchors { centerIn: parent; verticalCenterOffset: 44 }
        width: parent.width - 72
        spacing: 18

        Label { Ui.name: "message"; size: screen.idle ? 54 : 32; strong: true; bottomPadding: 6 }
        Field { Ui.name: "input"; size: 30; icon: Ui.masked ? "lock" : "user" }
        Button { Ui.name: "confirm"; size: 27; primary: true }
        Button { Ui.name: "login"; size: 27; primary: true; icon: "log-in" }
        Button { Ui.name: "logout"; size: 27; icon: "log-out" }
        Row {
            spacing: 18

            Button { Ui.name: "loginExternal"; width: 0.62 * (dialog.width - 18); size: 24 }
            Button { Ui.name: "register"; width: 0.38 * (dialog.width - 18); size: 24 }
        }
        Button { Ui.name: "lostPassword"; size: 22; quiet: true }
    }
}
