import QtQuick
import Kestrow

// App::AssetBundleLoadingManager. It is also the ground that the login panel lies on.
Backdrop {
    Item {
        Ui.name: "progress"
        anchors.fill: parent

        Logo {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 70 }
            size: 112
        }
        ProgressBar {
            id: bar
            Ui.name: "indicator"
            anchors { centerIn: parent; verticalCenterOffset: 0.3 * parent.height }
            width: 440

            Behavior on value { NumberAnimation { duration: 200 } }
        }
        Label {
            Ui.name: "text"
            anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: Theme.gap }
        }
    }
    Panel {
        anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 0.3 * parent.height }
        anchors.leftMargin: Math.max(Theme.margin, (parent.width - 1060) / 2) + 12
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
