import QtQuick
import Kestrow

// The course on top, and below it a tab for each of its lessons.
Item {
    id: menu

    readonly property bool mirrored: LayoutMirroring.enabled

    Item {
        id: course
        width: parent.width
        height: 156

        Button {
            id: previous
            Ui.name: "previous"
            anchors.left: parent.left
            width: 58
            height: parent.height
            icon: menu.mirrored ? "chevron-right" : "chevron-left"
            size: 30
        }
        Photo {
            id: picture
            Ui.name: "picture"
            anchors { left: previous.right; leftMargin: 12 }
            width: 1.5 * height
            height: parent.height
        }
        Paragraph {
            Ui.name: "courseText"
            anchors { left: picture.right; leftMargin: 18; right: verdict.left; rightMargin: 6 }
            height: parent.height - 18
            size: 20
        }
        Dots { anchors { left: picture.right; leftMargin: 18; bottom: parent.bottom } }
        Rectangle {
            id: verdict
            Ui.name: "courseResult"
            anchors { right: next.left; rightMargin: Theme.tight }
            width: 88
            height: parent.height
            radius: Theme.radius
            color: Theme.fade(Theme.paper, resultArea.containsMouse ? 0.1 : 0)

            Column {
                anchors.centerIn: parent
                spacing: Theme.tight
                opacity: verdict.enabled ? 1 : 0.5

                Medal { result: verdict.Ui.state; icon: "trophy" }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: verdict.Ui.text
                    size: 19
                    strong: true
                }
            }
            Clickable { id: resultArea }
        }
        Button {
            id: next
            Ui.name: "next"
            anchors.right: parent.right
            width: previous.width
            height: parent.height
            icon: menu.mirrored ? "chevron-left" : "chevron-right"
            size: previous.size
        }
    }

    Row {
        id: tabs
        anchors { left: parent.left; top: course.bottom; topMargin: Theme.gap }
        height: 64
        spacing: 6

        Rows {
            id: lessons
            Ui.name: "tabs"

            Tab {
                id: tab
                width: Math.min(112, menu.width / Math.max(lessons.count, 1) - tabs.spacing)

                Row {
                    anchors { centerIn: parent; verticalCenterOffset: -2 }
                    spacing: 10

                    Heading { anchors.verticalCenter: parent.verticalCenter; text: tab.Ui.text }
                    Label {
                        Ui.name: "star"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Ui.state === "notAttempted" ? "☆" : "★"
                        size: 28
                        color: Ui.state === "passed" ? (tab.dark ? Qt.lighter(Theme.good, 1.4) : Theme.good)
                             : Ui.state === "failed" ? Theme.error(tab) : Theme.muted(tab)
                    }
                }
            }
        }
    }

    Sheet {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }

        Item {
            anchors { fill: parent; margins: 22 }

            Heading { id: title; Ui.name: "lesson"; anchors.left: parent.left }
            Paragraph {
                Ui.name: "lessonText"
                anchors { left: parent.left; right: actions.left; rightMargin: Theme.margin }
                anchors { top: title.bottom; topMargin: 6; bottom: parent.bottom }
            }
            Stack {
                id: actions
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 232
                spacing: 12

                Button { Ui.name: "start"; primary: true; icon: "play"; size: 26; height: 84 }
                Item {
                    Ui.name: "locked"
                    height: 84

                    Icon { anchors.centerIn: parent; name: "lock"; size: 40; color: Theme.slate }
                }
                Button {
                    id: lessonResult
                    Ui.name: "lessonResult"
                    size: Theme.large

                    Medal {
                        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                        width: 36
                        opacity: enabled ? 1 : 0.5
                        result: lessonResult.Ui.state
                    }
                }
            }
        }
    }
}
