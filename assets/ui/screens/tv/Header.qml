import QtQuick
import Kestrow

Rectangle {
    height: 68
    color: Theme.night

    Mark {
        id: mark
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        size: 42
    }
    Label {
        Ui.name: "course"
        anchors { left: mark.right; right: buttons.left; margins: 14; verticalCenter: parent.verticalCenter }
        text: Ui.text || "KESTROW"
        size: 25
        font { weight: Font.ExtraBold; letterSpacing: 0.8 }
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignLeft
    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }

        Button { Ui.name: "tutorial"; icon: "graduation-cap"; size: 19; height: 60; quiet: true }
        Button { Ui.name: "leave"; icon: "x"; size: 24; width: 68; height: 60; quiet: true }
    }
}
