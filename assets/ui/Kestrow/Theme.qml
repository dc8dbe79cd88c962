pragma Singleton
import QtQuick

// Colours, type and spacing of every screen. Sizes are canvas units: pixels of a 1280x720 window.
QtObject {
    readonly property color night: "#0c1f19"
    readonly property color forest: "#143529"
    readonly property color pine: "#1f4d3b"
    readonly property color moss: "#3d7a5c"
    readonly property color sage: "#a9c4b4"
    readonly property color paper: "#f8f4ea"
    readonly property color sand: "#ebe4d3"
    readonly property color stone: "#cbc3ae"
    readonly property color white: "#fffdf8"
    readonly property color ink: "#17261f"
    readonly property color slate: "#59675f"
    readonly property color amber: "#f2a72e"
    readonly property color good: "#3a9d62"
    readonly property color bad: "#bf3b2b"
    readonly property color badOnDark: "#ff9c8a"

    readonly property string font: "Inter"
    readonly property int small: 15
    readonly property int body: 18
    readonly property int large: 22
    readonly property int title: 30
    readonly property int display: 48

    readonly property int tight: 8
    readonly property int gap: 16
    readonly property int margin: 28
    readonly property int radius: 10
    readonly property int cardRadius: 18
    // Still a fingertip high on a phone.
    readonly property int control: 52
    readonly property int quickMs: 120

    // Whether `item` lies on a dark ground: the nearest item at or above it that has a `dark` property decides.
    function isDark(item) {
        for (; item; item = item.parent)
            if (item.dark !== undefined)
                return item.dark
        return true
    }
    function text(item) { return isDark(item) ? paper : ink }
    function muted(item) { return isDark(item) ? sage : slate }
    function error(item) { return isDark(item) ? badOnDark : bad }
    function line(item) { return isDark(item) ? fade(paper, 0.24) : stone }
    function fade(color, alpha) { return Qt.rgba(color.r, color.g, color.b, alpha) }
}
