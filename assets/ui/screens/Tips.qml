import QtQuick
import Kestrow

// The shop's first-time tips. They hang at the side, clear of the guest's face and of the option panel.
Item {
    component Tip: Rectangle {
        id: tip

        readonly property bool touch: Ui.state === "touch"
        property string title
        property string advice

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        width: 372
        height: words.height + 2 * Theme.gap
        radius: Theme.cardRadius
        color: Theme.paper
        border { width: 3; color: Theme.amber }

        Rectangle {
            id: badge

            anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 60
            height: width
            radius: width / 2
            color: Theme.forest

            Icon { anchors.centerIn: parent; name: tip.touch ? "pointer" : "mouse-pointer-click"; size: 34; color: Theme.amber }
        }
        Column {
            id: words

            anchors { left: badge.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label { width: parent.width; text: tip.title; size: Theme.large; strong: true; color: Theme.ink }
            Label { width: parent.width; text: tip.advice; color: Theme.ink }
        }
    }

    Tip {
        id: dialog

        Ui.name: "dialog"
        y: 96
        title: "Talk to a customer"
        advice: "Come close, look at their face and " + (touch ? "tap." : "click.")
    }
    Tip {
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
