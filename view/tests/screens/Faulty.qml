import QtQuick
import Kestrow

Item {
    Label { Ui.name: "misspelt" }
    Label { text: noSuchThing }
}
