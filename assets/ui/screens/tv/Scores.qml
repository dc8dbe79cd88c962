import QtQuick
import Kestrow

// The course's verdict, its score, and the score of each objective.
Item {
    function percent(bar) { return Math.round(100 * bar.Ui.value) + "%" }

    Item {
        id: top
        width: parent.width
        height: 84

        Medal {
            id: medal
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 76
            result: verdict.Ui.state
            icon: result === "passed" ? "trophy" : "rotate-ccw"
        }
        Paragraph {
            id: verdict
            Ui.name: "verdict"
            anchors { left: medal.right; right: close.left; margins: 20 }
            height: parent.height
            size: 21
            verticalAlignment: Text.AlignVCenter
        }
        Button {
            id: close
            Ui.name: "close"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 150
            primary: true
            size: Theme.large
        }
    }

    Sheet {
        anchors { left: parent.left; right: parent.right; top: top.bottom; topMargin: 14; bottom: parent.bottom }

        Item {
            id: summary
            anchors { left: parent.left; right: parent.right; margins: 24 }
            height: 72

            Heading {
                id: heading
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: total.Ui.text
            }
            ProgressBar {
                id: total
                Ui.name: "total"
                anchors { left: heading.right; right: figure.left; margins: 22; verticalCenter: parent.verticalCenter }
                height: 24
                fill: medal.color
            }
            Heading {
                id: figure
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: percent(total)
                size: 36
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.stone }
        }
        Grid {
            id: table

            readonly property real rowHeight: Math.min(66, height / Math.max(Math.ceil(objectives.count / columns), 1))

            anchors { left: summary.left; right: summary.right }
            anchors { top: summary.bottom; bottom: parent.bottom; bottomMargin: 14 }
            columns: objectives.count > 4 ? 2 : 1
            columnSpacing: 40

            Rows {
                id: objectives
                Ui.name: "objectives"

                Item {
                    id: line

                    readonly property int size: table.rowHeight > 50 ? 21 : Theme.body

                    width: (table.width + table.columnSpacing) / table.columns - table.columnSpacing
                    height: table.rowHeight

                    Label {
                        anchors { left: parent.left; bottom: bar.top; bottomMargin: height / 8 }
                        text: line.Ui.text
                        size: line.size
                    }
                    Label {
                        anchors { right: parent.right; bottom: bar.top; bottomMargin: height / 8 }
                        text: percent(line)
                        size: line.size
                        strong: true
                    }
                    ProgressBar {
                        id: bar
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Math.round(0.18 * table.rowHeight)
                        value: line.Ui.value
                    }
                }
            }
        }
    }
}
