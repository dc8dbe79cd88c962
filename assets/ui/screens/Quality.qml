import QtQuick
import Kestrow

// Quality::QualitySettingsManager.
Scrim {
    Card {
        id: card
        anchors.centerIn: parent
        width: 480

        Heading { text: "Device rating"; size: 26 }
        Row {
            spacing: Theme.margin

            Label { Ui.name: "totalScore"; muted: true }
            Label { Ui.name: "averageScore"; muted: true }
        }
        Rectangle { height: 1.5; color: Theme.sand }
        Stack {
            spacing: 0

            Row {
                spacing: 10

                Label { Ui.name: "levelNumber"; size: Theme.large; strong: true; color: Theme.moss }
                Label { Ui.name: "levelName"; size: Theme.large; strong: true }
            }
            Slider { Ui.name: "level" }
            Item {
                height: fastest.height

                Label { id: fastest; text: "Fast"; size: Theme.small; muted: true }
                Label { x: parent.width - width; text: "Best"; size: Theme.small; muted: true }
            }
        }
        Row {
            spacing: Theme.gap

            Button { Ui.name: "confirm"; width: (card.innerWidth - Theme.gap) / 2; primary: true }
            Button { Ui.name: "cancel"; width: (card.innerWidth - Theme.gap) / 2 }
        }
    }
}
