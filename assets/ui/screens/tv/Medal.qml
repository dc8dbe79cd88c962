import QtQuick
import Kestrow

// A disc in the colour of a result: "passed", "failed" or "notAttempted".
Rectangle {
    id: medal

    property string result
    property string icon: ({ passed: "check", failed: "x" })[result] ?? "minus"

    width: 64
    height: width
    radius: width / 2
    color: ({ passed: Theme.good, failed: Theme.bad })[result] ?? Theme.line(medal)

    Icon {
        anchors.centerIn: parent
        name: medal.icon
        size: Math.round(0.58 * medal.width)
        color: medal.result === "notAttempted" ? Theme.muted(medal) : Theme.white
    }
}
