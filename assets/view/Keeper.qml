import QtQuick3D

// Qt drops a texture in the first frame that does not use it, and would upload it again at every turn of the head.
ResourceLoader {
    property alias pixels: texture.textureData
    property alias mipmaps: texture.generateMipmaps

    textures: [texture]

    Texture { id: texture }
}
