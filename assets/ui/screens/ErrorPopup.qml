import QtQuick
import Kestrow

// StageFramework::ErrorHandler.
Scrim {
    Card {
        anchors.centerIn: parent
        width: 480
        padding: 36

        Row {
            spacing: Theme.gap

            Rectangle {
                width: 56
                height: 56
                radius: 28
                color: Theme.fade(Theme.bad, 0.12)

                Icon { anchors.centerIn: parent; name: "triangle-alert"; size: 28; color: Theme.bad }
            }
            Heading { Ui.name: "header"; anchors.verticalCenter: parent.verticalCenter }
        }
        Label { Ui.name: "message"; lineHeight: 1.15; bottomPadding: Theme.tight }
        Button { Ui.name: "close"; primary: true }
    }
}
