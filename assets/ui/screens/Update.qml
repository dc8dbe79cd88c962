import QtQuick
import Kestrow

// App::AppUpdateManager.
Backdrop {
    Card {
        anchors.centerIn: parent
        width: 500
        padding: 36

        Row {
            spacing: Theme.gap

            Mark { size: 52 }
            Heading { Ui.name: "header"; anchors.verticalCenter: parent.verticalCenter }
        }
        Label { Ui.name: "description"; lineHeight: 1.15; bottomPadding: Theme.tight }
        Button { Ui.name: "confirm"; primary: true; icon: "download" }
        Button { Ui.name: "later" }
    }
}
