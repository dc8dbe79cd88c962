import QtQuick
import Kestrow

Item {
    Field { Ui.name: "name"; x: Theme.margin; y: Theme.margin; icon: "user" }
}
