import QtQuick
import Kestrow

Backdrop {
    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Card {
            width: 370

            Logo { size: 40 }
            Field { Ui.name: "user"; icon: "user" }
            Field { Ui.name: "password"; icon: "lock" }
            Notice { Ui.name: "error" }
            Dropdown { Ui.name: "mode" }
            Button { Ui.name: "ok"; primary: true; icon: "log-in" }
            Button { Ui.name: "cancel" }
        }
        Card {
            width: 370
            dark: true

            Heading { text: "Settings" }
            Toggle { Ui.name: "tips" }
            Toggle { Ui.name: "invert" }
            Slider { Ui.name: "quality" }
            ProgressBar { Ui.name: "progress" }
            Label { Ui.name: "rich" }
            Row {
                spacing: Theme.gap

                Button { Ui.name: "off" }
                Button { icon: "settings" }
                Spinner { anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Card {
            width: 330
            dark: true
            padding: Theme.gap

            Label { text: "What do you say?"; muted: true; strong: true }
            Scroller {
                height: 230
                spacing: Theme.tight

                Rows { Ui.name: "options"; Option {} }
            }
            Item {
                height: 130

                Arc { anchors.centerIn: parent; width: 130; from: -120; sweep: 240; value: 0.72; thickness: 14; track: Theme.pine }
                Heading { anchors.centerIn: parent; text: "72" }
            }
        }
    }
}
