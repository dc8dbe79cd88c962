import QtQuick

// Says that something is under way.
Arc {
    id: spinner

    implicitWidth: 32
    thickness: width / 8
    value: 0.3
    track: Theme.line(spinner)
    color: Theme.isDark(spinner) ? Theme.amber : Theme.moss

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
