import QtQuick

// A second camera's picture, drawn anew only on `scheduleUpdate`.
ShaderEffectSource {
    id: monitor

    readonly property Item eye: Eye { parent: monitor.parent; width: monitor.width; height: monitor.height }

    sourceItem: eye
    hideSource: true
    live: false
    recursive: true
    mipmap: true
}
