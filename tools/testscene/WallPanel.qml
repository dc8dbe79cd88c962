import QtQuick
import Kestrow

Backdrop {
    Logo { anchors.horizontalCenter: parent.horizontalCenter; y: 24 }
    Button { Ui.name: "call"; anchors.centerIn: parent; primary: true; icon: "bell"; size: 24 }
}
