import QtQuick
import Kestrow

// Which page of how many.
Row {
    spacing: 6

    Rows {
        Ui.name: "dots"

        Rectangle {
            width: Ui.state === "selected" ? 26 : 9
            height: 9
            radius: height / 2
            color: Ui.state === "selected" ? Theme.amber : Theme.fade(Theme.paper, 0.35)
        }
    }
}
