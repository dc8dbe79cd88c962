import QtQuick

// Holds the screen of one canvas. In the world it is drawn into `picture`, with so many pixels per unit.
Item {
    id: host

    property bool rightToLeft: false
    property real pixelsPerUnit: 0
    // Not a layer of this item: Qt Quick 3D would take the input of the item that a texture names away from the window.
    readonly property Item picture: ShaderEffectSource {
        parent: host.parent
        width: 1
        height: 1
        visible: host.visible && host.pixelsPerUnit > 0
        sourceItem: host.pixelsPerUnit > 0 ? host : null
        textureSize: Qt.size(host.width * host.pixelsPerUnit, host.height * host.pixelsPerUnit)
        mipmap: true
    }

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
}
