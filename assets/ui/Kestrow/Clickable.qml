import QtQuick

// Makes the item that it lies in click that item's widget. For buttons with a look of their own.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    onClicked: parent.Ui.click()
}
