import QtQuick
import Kestrow

// The light ground of a panel's main matter.
Rectangle {
    readonly property bool dark: false

    radius: 12
    color: Theme.paper
}
