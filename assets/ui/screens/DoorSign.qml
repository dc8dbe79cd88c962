import QtQuick
import Kestrow

Rectangle {
    color: Theme.night

    Label {
        Ui.name: "text"
        anchors { fill: parent; margins: Theme.tight; leftMargin: Theme.gap; rightMargin: Theme.gap }
        size: 64
        minimumPixelSize: Theme.title
        fontSizeMode: Text.Fit
        strong: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
