import QtQuick
import Kestrow

// App::SplashScreen: the mark while the app starts, and the reason when it cannot.
Backdrop {
    Logo {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 70 }
        size: 112
    }
    Spinner {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 0.28 * parent.height }
        visible: !messageBox.visible
    }
    Panel {
        id: messageBox
        Ui.name: "messageBox"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 64 }
        width: reason.width + 2 * Theme.margin
        height: reason.height + 2 * Theme.gap + 8

        Row {
            id: reason
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "wifi-off"; size: 28; color: Theme.bad }
            Label { Ui.name: "message"; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; strong: true }
        }
    }
}
