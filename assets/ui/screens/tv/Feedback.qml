import QtQuick
import Kestrow

// The lesson's verdict on one side; on the other a tab for each guest and one for the coach.
Item {
    Item {
        id: verdict
        anchors.left: parent.left
        width: 280
        height: parent.height

        Medal {
            id: medal
            anchors { left: parent.left; verticalCenter: title.verticalCenter }
            width: 40
            result: gauge.Ui.state
        }
        Heading {
            id: title
            Ui.name: "lesson"
            anchors { left: medal.right; leftMargin: 12; right: parent.right }
            height: 58
            minimumPixelSize: Theme.body
            fontSizeMode: Text.Fit
            verticalAlignment: Text.AlignVCenter
        }
        Gauge {
            id: gauge
            Ui.name: "gauge"
            anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 18 }
            width: 268
        }
        Paragraph {
            Ui.name: "mission"
            anchors { left: parent.left; right: parent.right; top: gauge.bottom; topMargin: 20; bottom: parent.bottom }
            size: 21
        }
    }

    Row {
        id: tabs
        anchors { left: verdict.right; leftMargin: 24 }
        height: 64
        spacing: 6

        Rows {
            Ui.name: "tabs"

            Tab {
                id: tab

                Photo { Ui.name: "face"; x: 24; y: 6; width: 48; height: 48; radius: 24; ground: tab.ground }
            }
        }
        Tab {
            Ui.name: "coachTab"

            Icon {
                anchors { centerIn: parent; verticalCenterOffset: -2 }
                name: "clipboard-check"
                size: 34
            }
        }
    }

    Sheet {
        anchors { left: tabs.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }

        Item {
            anchors { fill: parent; margins: 20 }

            Heading {
                id: speaker
                Ui.name: "speaker"
                anchors { left: parent.left; leftMargin: guest.visible ? portrait.width + 22 : 0 }
            }
            Item {
                id: guest
                Ui.name: "guest"
                anchors.fill: parent

                Photo {
                    id: portrait
                    Ui.name: "portrait"
                    anchors.left: parent.left
                    width: 224
                    height: 248
                    ground: Theme.paper
                }
                Paragraph {
                    Ui.name: "line"
                    anchors { left: portrait.right; leftMargin: 22; right: parent.right; bottom: portrait.bottom }
                    height: portrait.height - speaker.height - Theme.tight
                    text: Ui.text && "“" + Ui.text + "”"
                    size: 24
                }
                Row {
                    id: emotions
                    Ui.name: "emotion"
                    anchors { horizontalCenter: portrait.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }

                    Repeater {
                        model: [
                            { name: "Sad", icon: "frown", color: Theme.bad },
                            { name: "Neutral", icon: "meh", color: Qt.darker(Theme.amber, 1.08) },
                            { name: "Happy", icon: "smile", color: Theme.good },
                            { name: "Thrilled", icon: "laugh", color: Qt.darker(Theme.good, 1.25) }
                        ]

                        Rectangle {
                            readonly property bool felt: emotions.Ui.state === modelData.name

                            width: 56
                            height: width
                            radius: width / 2
                            color: felt ? modelData.color : "transparent"

                            Icon {
                                anchors.centerIn: parent
                                name: modelData.icon
                                size: parent.felt ? 44 : 36
                                color: parent.felt ? Theme.white : Theme.stone
                            }
                        }
                    }
                }
            }
            Scroller {
                Ui.name: "coach"
                anchors { left: parent.left; right: parent.right; top: speaker.bottom; topMargin: 10; bottom: next.top }
                spacing: 10

                Rows {
                    id: lines
                    Ui.name: "lines"

                    Item {
                        id: line

                        readonly property bool praise: Ui.state === "Top"

                        height: Math.max(words.height, 44)

                        Medal {
                            id: kind
                            anchors.left: parent.left
                            width: 44
                            icon: line.praise ? "thumbs-up" : "lightbulb"
                            color: line.praise ? Theme.good : Qt.darker(Theme.amber, 1.08)
                        }
                        Label {
                            id: words
                            anchors { left: kind.right; leftMargin: 14; right: parent.right }
                            anchors.verticalCenter: parent.verticalCenter
                            text: line.Ui.text
                            size: lines.count > 2 ? Theme.body : 21
                        }
                    }
                }
            }
            Button {
                id: next
                Ui.name: "next"
                anchors { right: parent.right; bottom: parent.bottom }
                width: 190
                primary: true
                size: Theme.large
            }
        }
    }
}
