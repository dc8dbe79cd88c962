import QtQuick
import Kestrow

Item {
    Card {
        Ui.name: "form"
        anchors.centerIn: parent
        padding: 10
        spacing: 4

        Field { Ui.name: "user" }
        Field { Ui.name: "password" }
        Dropdown { Ui.name: "mode" }
        Toggle { Ui.name: "tips" }
        Slider { Ui.name: "level" }
        Button { Ui.name: "ok"; primary: true }
        Scroller {
            height: 120

            Rows {
                Ui.name: "rows"

                Row {
                    Picture { Ui.name: "face"; width: 50; height: 50 }
                    Button { Ui.name: "pick" }
                }
            }
        }
    }
}
