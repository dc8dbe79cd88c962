import QtQuick
import Kestrow

// App::ModusSwitcherUI.
Scrim {
    Card {
        id: card
        anchors.centerIn: parent

        Heading { text: "Run mode"; size: 26 }
        Field { Ui.name: "username"; icon: "user" }
        Field { Ui.name: "password"; icon: "lock" }
        Notice { Ui.name: "error" }
        Dropdown { Ui.name: "modus" }
        Row {
            spacing: Theme.gap

            Button { Ui.name: "confirm"; width: (card.innerWidth - Theme.gap) / 2; primary: true }
            Button { Ui.name: "cancel"; width: (card.innerWidth - Theme.gap) / 2 }
        }
    }
}
