import QtQuick
import Kestrow

// UI::Menu::MenuManager with its two panels. Each has a dark side that says where you are and a light one to act on.
Scrim {
    id: screen

    // A phone leaves no room for air.
    readonly property bool low: height < 640
    readonly property real padding: low ? Theme.margin : 36

    // Mirrored with the layout, whatever script the text is in.
    component Line: Label {
        horizontalAlignment: Text.AlignLeft
    }

    component Sheet: Panel {
        id: sheet

        default property alias controls: column.data
        property alias about: side.data
        property real controlsWidth: 360
        property real leastHeight: 0
        property alias spacing: column.spacing

        anchors.centerIn: parent
        width: 880
        height: Math.min(screen.height - 2 * Theme.gap, Math.max(leastHeight, column.height + 2 * screen.padding))
        dark: true

        Row {
            id: title
            anchors { left: side.left; top: parent.top; topMargin: screen.padding }
            spacing: 14

            Mark { size: 40 }
            Line { Ui.name: "header"; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; font.weight: Font.Bold }
        }
        Item {
            id: side
            anchors { left: parent.left; right: light.left; top: title.bottom; bottom: parent.bottom }
            anchors { margins: screen.padding; topMargin: Theme.margin }
        }
        Panel {
            id: light
            anchors.right: parent.right
            width: sheet.controlsWidth
            height: parent.height

            Stack {
                id: column
                anchors.centerIn: parent
                width: parent.width - 2 * screen.padding
                spacing: 14
            }
        }
    }

    // A slider between the words for its two ends, below its caption.
    component Range: Stack {
        id: range

        property string name

        spacing: 0

        Line { Ui.name: range.name + "Label"; strong: true }
        Item {
            height: slider.height
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Label { Ui.name: range.name + "Low"; anchors.verticalCenter: parent.verticalCenter; size: Theme.small; muted: true }
            Slider { id: slider; Ui.name: range.name; x: 58; width: parent.width - 58 - 66 }
            Label {
                Ui.name: range.name + "High"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: Theme.small
                muted: true
            }
        }
    }

    Sheet {
        Ui.name: "selection"
        leastHeight: Math.max(380, story.implicitHeight + 2 * screen.padding + 140)

        about: [
            Scroller {
                id: story
                anchors { fill: parent; bottomMargin: footer.height + Theme.gap }
                spacing: 10

                Line { Ui.name: "levelHeader"; Ui.manual: true; visible: text !== ""; size: Theme.title; font.weight: Font.Bold }
                Line { id: intro; Ui.name: "levelIntro"; color: Theme.sand; lineHeight: 1.2 }
            },
            Row {
                anchors { left: parent.left; verticalCenter: story.verticalCenter }
                visible: intro.text === ""
                spacing: Theme.gap

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "circle-pause"; size: 52; color: Theme.amber }
                Heading { anchors.verticalCenter: parent.verticalCenter; text: "Paused"; size: 40 }
            },
            Item {
                id: footer
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 24

                Icon { id: avatar; anchors.left: parent.left; visible: username.text !== ""; name: "circle-user"; color: Theme.sage }
                Line {
                    id: username
                    Ui.name: "username"
                    anchors { left: avatar.right; right: version.left; margins: 10; verticalCenter: parent.verticalCenter }
                    font.weight: Font.Medium
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                Label {
                    id: version
                    Ui.name: "version"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    size: Theme.small
                    muted: true
                }
            }
        ]

        Button { Ui.name: "resume"; primary: true; icon: "play" }
        Button { id: settingsButton; Ui.name: "settings"; icon: "settings" }
        Button { Ui.name: "toLobby"; icon: Ui.state === "skip" ? "skip-forward" : "door-open" }
        Button { Ui.name: "logOut"; icon: "log-out" }
    }

    Sheet {
        Ui.name: "settingsPanel"
        controlsWidth: 540
        spacing: screen.low ? 6 : 14

        about: [
            Line { width: parent.width; text: settingsButton.text; size: Theme.title; font.weight: Font.Bold },
            Stack {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                spacing: 10

                Button { Ui.name: "rating"; icon: "gauge"; size: Theme.small + 1; height: Theme.control }
                Button { Ui.name: "clearCache"; icon: "trash-2"; size: Theme.small + 1; height: Theme.control }
            }
        ]

        Range { name: "graphics" }
        Range { name: "lookSpeed" }
        Rectangle { height: 1.5; color: Theme.sand }
        Stack {
            spacing: screen.low ? 2 : 6
            bottomPadding: Theme.tight

            Toggle { Ui.name: "invertLook" }
            Toggle { Ui.name: "joystickRight" }
            Toggle { Ui.name: "showTips" }
        }
        Row {
            id: answers
            spacing: Theme.gap

            Button { Ui.name: "ok"; width: (answers.width - Theme.gap) / 2; primary: true }
            Button { Ui.name: "cancel"; width: (answers.width - Theme.gap) / 2 }
        }
    }

    Row {
        Ui.name: "windowControls"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        spacing: Theme.tight

        Button { Ui.name: "fullScreen"; icon: "minimize" }
        Button { Ui.name: "quit"; icon: "x" }
    }
}
