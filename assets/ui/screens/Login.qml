import QtQuick
import Kestrow

// App::LoginManager: the mark on one side, the form on the other. It lies on the backdrop of Loading.qml.
Item {
    id: screen

    // A phone leaves no room for air.
    readonly property bool low: height < 640
    readonly property real side: Math.max(Theme.margin, (width - 1060) / 2)

    component Entry: Stack {
        id: entry

        property string name
        property alias icon: field.icon

        spacing: 5

        Label { Ui.name: entry.name + "Label"; size: Theme.small; strong: true }
        Field { id: field; Ui.name: entry.name; height: 48 }
    }

    // A lesser action. Arabic script is not underlined.
    component Link: Label {
        size: Theme.small
        color: area.containsMouse ? Theme.ink : Theme.pine
        font.weight: Font.Medium
        font.underline: !LayoutMirroring.enabled
        topPadding: 8
        bottomPadding: 8

        FocusRing { visible: parent.Ui.selected }
        Clickable { id: area }
    }

    // Stands right above the button that it answers.
    component Message: Item {
        readonly property bool working: message.Ui.state === "working"

        visible: message.Ui.text !== ""
        height: words.height

        Notice {
            id: words
            width: parent.width
            text: message.Ui.text
            icon: parent.working ? "" : "circle-alert"
            color: message.Ui.state === "error" ? Theme.bad : Theme.ink
        }
        Spinner { anchors.left: parent.left; visible: parent.working; width: 19 }
    }

    Item { id: message; Ui.name: "message" }

    Column {
        anchors { left: parent.left; leftMargin: screen.side + 12; verticalCenter: parent.verticalCenter }
        anchors.verticalCenterOffset: -0.2 * screen.height
        spacing: 20

        Logo { size: 96 }
        Label { text: "Customer service training"; size: 26; color: Theme.sand }
    }

    Card {
        anchors { right: parent.right; rightMargin: screen.side; verticalCenter: parent.verticalCenter }
        width: 450
        padding: screen.low ? 22 : 36
        spacing: screen.low ? 10 : 20

        Label { Ui.name: "description"; size: screen.low ? Theme.body : Theme.large; strong: true }

        Stack {
            Ui.name: "loginPart"
            spacing: screen.low ? 10 : Theme.gap

            Entry { name: "username"; icon: "user" }
            Entry { name: "password"; icon: "lock" }
            Message {}
            Button { Ui.name: "confirm"; primary: true }
            Stack {
                spacing: screen.low ? 2 : 10

                Row { Link { Ui.name: "lostPassword" } }
                Rectangle { height: 1; color: Theme.sand }
                Item {
                    height: activate.height

                    Link { Ui.name: "loginExternal"; anchors.left: parent.left }
                    Link { id: activate; Ui.name: "activate"; anchors.right: parent.right }
                }
            }
        }

        Stack {
            Ui.name: "newPasswordPart"

            Entry { name: "newPassword"; icon: "key-round" }
            Entry { name: "confirmPassword"; icon: "key-round" }
            Message {}
            Button { Ui.name: "save"; primary: true }
        }
    }

    Label {
        Ui.name: "version"
        anchors { left: parent.left; bottom: parent.bottom }
        padding: 20
        size: Theme.small
        muted: true

        MouseArea { Ui.name: "modusSwitcher"; anchors.fill: parent; onClicked: Ui.click(); onDoubleClicked: Ui.click() }
    }
}
