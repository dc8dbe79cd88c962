import QtQuick
import Kestrow

// The shop's first-time tips. They hang at the side, clear of the guest's face and of the option panel.
Item {
    Tip {
        id: dialog

        anchors { right: parent.right; rightMargin: Theme.gap }
        Ui.name: "dialog"
        y: 96
        title: "Talk to a customer"
        advice: "Come close, look at their face and " + (touch ? "tap." : "click.")
    }
    Tip {
        anchors { right: parent.right; rightMargin: Theme.gap }
        Ui.name: "clean"
        y: dialog.y + (dialog.visible ? dialog.height + Theme.tight : 0)
        title: "Keep the store tidy"
        advice: (touch ? "Tap" : "Click") + " on litter to pick it up."
    }

    Rectangle {
        id: pause

        Ui.name: "escape"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        width: row.width + 24
        height: 48
        radius: Theme.radius
        color: Theme.fade(Theme.night, 0.6)

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.tight

            KeyCap { text: "Esc"; height: 30 }
            Label { anchors.verticalCenter: parent.verticalCenter; text: pause.Ui.text }
        }
    }
}
