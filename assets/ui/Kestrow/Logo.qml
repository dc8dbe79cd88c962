import QtQuick

// The mark with the name beside it.
Row {
    id: logo

    property real size: 48

    spacing: 0.3 * size
    LayoutMirroring.enabled: false

    Mark { size: logo.size }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: "KESTROW"
        size: 0.56 * logo.size
        font.weight: Font.ExtraBold
        font.letterSpacing: 0.07 * logo.size
    }
}
