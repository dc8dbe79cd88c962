import QtQuick

// A first-time tip's card: a badge with an icon, a title and a line of advice.
Rectangle {
    id: tip

    readonly property bool touch: Ui.state === "touch"
    property string title
    property string advice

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
