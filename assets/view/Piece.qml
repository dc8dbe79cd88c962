import QtQuick
import QtQuick3D

// One surface as it is drawn. view/scene/Piece.cpp sets the properties; the shaders read them by name.
Model {
    readonly property alias material: material
    readonly property alias albedoTexture: albedoTexture
    readonly property alias lightTexture: lightTexture

    castsShadows: false
    receivesShadows: false
    materials: CustomMaterial {
        id: material

        property vector4d tint
        property vector4d highlight
        property vector3d glow
        property vector3d skyLight
        property vector3d groundLight
        property vector3d keyLight
        property vector3d keyDirection
        property vector3d wrap
        property real lightScale
        property real gloss
        property real shine
        property real metal
        property real cutoff
        property real blends
        property real fade
        property real inFront
        property TextureInput albedo: TextureInput {
            texture: Texture { id: albedoTexture; generateMipmaps: true }
        }
        property TextureInput lightMap: TextureInput {
            texture: Texture {
                id: lightTexture
                tilingModeHorizontal: Texture.ClampToEdge
                tilingModeVertical: Texture.ClampToEdge
            }
        }

        shadingMode: CustomMaterial.Unshaded
    }
}
