import QtQuick
import QtQuick.Layouts
import Kit
import Game

Rectangle {
    height: grid.height + 2 * Theme.smallGap + Theme.edge
    color: Theme.panelBottom

    Carries { type: "UIHeader" }

    GridLayout {
        id: grid
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.smallGap }
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.smallGap

        CampaignHeaderCell {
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

        CampaignHeaderCell {
            icon: "Icons/Morale"

            ColumnLayout {
                spacing: Theme.edge

                Caption { text: "Morale" }
                Bar { id: moraleSlider; Layout.fillWidth: true; fillColor: Theme.morale }
            }
        }

        CampaignHeaderCell {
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

        CampaignHeaderCell {
            icon: "Icons/Gold"
            CampaignHeaderCount { id: goldText }
        }

        CampaignHeaderCell {
            icon: "Campaign/Coffer"
            Caption { text: "Coffers" }
            CampaignHeaderCount { id: cofferText }
        }

        CampaignHeaderCell {
            icon: "Campaign/Reliquary"
            Caption { text: "Reliquaries" }
            CampaignHeaderCount { id: reliquaryText }
        }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.edge; color: Theme.panelEdge }
}
