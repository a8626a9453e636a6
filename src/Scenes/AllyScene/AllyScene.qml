import QtQuick
import QtQuick.Layouts
import Kit
import Game

GameScreen {
    id: screen
    title: "Allies"
    backdrop: "Backdrops/Allies"
    music: "Home"
    story: [
        "The road is shorter in company, traveller, or so the company tells me.",
        "Search for a name and send an invite. Once it is accepted, visit their profile for a friendly bout."
    ]

    Carries { type: "AllyManager" }
    Carries { type: "AllySceneController" }

    ColumnLayout {
        anchors.fill: screen.body
        spacing: Theme.gap

        Heading {
            id: allyCount
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.buttonSize
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AllyPanel {
                id: allyList
                navigationButton: allyListTab
                allyProfilePrefab: AllyProfileRow {}
                emptyText: "You have no allies yet. Search for a player to invite."

                Carries { type: "AllyListPanel" }
            }

            AllyPanel {
                id: pending
                navigationButton: pendingTab
                allyProfilePrefab: AllyPendingRow {}
                emptyText: "None of your invites is waiting for an answer."

                Carries { type: "PendingPanel" }
            }

            AllyPanel {
                id: requests
                navigationButton: requestsTab
                allyProfilePrefab: AllyRequestRow {}
                emptyText: "Nobody is waiting for your answer."

                Carries { type: "RequestsPanel" }
            }

            AllyPanel {
                id: search
                navigationButton: searchTab
                allyProfilePrefab: AllySearchRow {}
                headerHeight: Theme.touch + Theme.gap
                emptyText: "No players to show. Search by name."

                Carries { type: "SearchPanel" }

                RowLayout {
                    width: parent.width
                    spacing: Theme.smallGap

                    TextField { id: inputField; Layout.fillWidth: true; placeholder: "A player's name" }
                    IconButton { id: searchButton; text: "Find"; icon: "Icons/Search"; primary: true }
                }
            }
        }

        RowLayout {
            spacing: Theme.smallGap

            TileButton { id: allyListTab; Layout.fillWidth: true; Layout.preferredHeight: 190; text: "Allies"; icon: "Icons/Allies" }
            TileButton { id: pendingTab; Layout.fillWidth: true; Layout.preferredHeight: 190; text: "Pending"; icon: "Icons/Time" }
            TileButton { id: requestsTab; Layout.fillWidth: true; Layout.preferredHeight: 190; text: "Requests"; icon: "Icons/Mail" }
            TileButton { id: searchTab; Layout.fillWidth: true; Layout.preferredHeight: 190; text: "Search"; icon: "Icons/Search" }
        }
    }
}
