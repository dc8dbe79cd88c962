import QtQuick
import QtQuick3D

// The window's content.
Item {
    readonly property alias world: world
    readonly property alias eye: eye
    readonly property alias offstage: offstage
    readonly property alias stick: stick
    readonly property alias screens: screens

    anchors.fill: parent

    Node { id: world }
    Eye { id: eye; importScene: world }
    // What is drawn into textures waits far outside the window. It is still part of it, and so takes keys and clicks.
    Item { id: offstage; x: 20000; opacity: 0 }
    Stick { id: stick }
    Item { id: screens; transformOrigin: Item.TopLeft }
}
