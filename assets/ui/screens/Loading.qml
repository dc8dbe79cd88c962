import QtQuick
import Kestrow

// App::AssetBundleLoadingManager. It is also the ground that the login panel lies on.
Backdrop {
    Column {
        Ui.name: "progress"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: -92 }
        spacing: Theme.gap

        Logo { anchors.horizontalCenter: parent.horizontalCenter; size: 112; bottomPadding: 36 }
        ProgressBar {
            Ui.name: "indicator"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 440

            Behavior on value { NumberAnimation { duration: 200 } }
        }
        Label { Ui.name: "text"; anchors.horizontalCenter: parent.horizontalCenter }
    }
    Panel {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        visible: error.Ui.shown
        width: 440
        height: error.height + 2 * Theme.gap

        Notice {
            id: error
            Ui.name: "error"
            anchors { left: parent.left; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        }
    }
}
