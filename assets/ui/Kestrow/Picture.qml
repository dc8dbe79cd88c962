import QtQuick

// Shows an Engine::Picture.
Image {
    source: Ui.source
    fillMode: Image.PreserveAspectCrop
    mipmap: true
    cache: false
}
