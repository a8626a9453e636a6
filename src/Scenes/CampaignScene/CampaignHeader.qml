import QtQuick
import QtQuick.Layouts
import Kit

Rectangle {
    component Cell: RowLayout {
        property alias icon: picture.source

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.smallGap

        Picture { id: picture; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
    }

    component Count: Label {
        Layout.fillWidth: true
        color: Theme.heading
        font.bold: true
    }

    height: grid.height + 2 * Theme.smallGap + Theme.edge
    color: Theme.panelBottom

    Carries { type: "UIHeader" }

    GridLayout {
        id: grid
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.smallGap }
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.smallGap

        Cell {
            icon: "Icons/Energy"

            ColumnLayout {
                spacing: Theme.edge

                RowLayout {
                    Caption { Layout.fillWidth: true; text: "Energy" }
                    Caption { id: energyText; color: energySlider.value > 0 ? Theme.text : Theme.dangerText }
                }
                Bar { id: energySlider; Layout.fillWidth: true; fillColor: Theme.energy }
            }
        }

        Cell {
            icon: "Icons/Morale"

            ColumnLayout {
                spacing: Theme.edge

                Caption { text: "Morale" }
                Bar { id: moraleSlider; Layout.fillWidth: true; fillColor: Theme.morale }
            }
        }

        Cell {
            icon: "Icons/Experience"

            ColumnLayout {
                spacing: Theme.edge

                RowLayout {
                    Caption { text: "Lv" }
                    Caption { id: levelText; Layout.fillWidth: true; color: Theme.text }
                    Caption { id: xpLeftText; color: Theme.text }
                    Caption { text: "left" }
                }
                Bar { id: xpSlider; Layout.fillWidth: true }
            }
        }

        Cell { icon: "Icons/Gold"; Count { id: goldText } }
        Cell { icon: "Campaign/Coffer"; Caption { text: "Coffers" } Count { id: cofferText } }
        Cell { icon: "Campaign/Reliquary"; Caption { text: "Reliquaries" } Count { id: reliquaryText } }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.edge; color: Theme.panelEdge }
}
