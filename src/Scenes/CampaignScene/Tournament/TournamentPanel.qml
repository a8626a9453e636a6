import QtQuick
import QtQuick.Layouts
import Kit
import Game

// The tournament over the campaign's map, filled anew each time that TournamentManager::Show opens it.
Item {
    anchors.fill: parent
    z: 10

    Modal {
        id: root
        objectName: "tournamentPanel"
        closable: true

        Carries { type: "TournamentManager" }

        RowLayout {
            spacing: Theme.smallGap

            Picture { Layout.preferredWidth: 64; Layout.preferredHeight: 64; source: "Icons/Time" }
            Row {
                Heading { id: minutesText; text: "10" }
                Heading { text: ":" }
                Heading { id: secondsText; text: "00" }
            }
            Caption { Layout.fillWidth: true; text: "left for\nthis streak"; lineHeight: 0.9 }
            Picture { Layout.preferredWidth: 64; Layout.preferredHeight: 64; source: "Icons/Morale" }
            ColumnLayout {
                Layout.preferredWidth: 300
                spacing: Theme.edge

                Caption { text: "Morale" }
                Bar { id: moraleSlider; Layout.fillWidth: true; fillColor: Theme.morale; to: 10 }
            }
        }

        PagedView {
            id: opponentCarousel
            Layout.fillWidth: true
            Layout.preferredHeight: 520
            controller: "TournamentScrollView"
            inset: 72
            emptyText: "No opponents are waiting."
        }

        Dropdown { id: brigadeDropdown; Layout.fillWidth: true; title: "Your brigade" }

        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "A fight costs 1 morale; an all-out fight costs 3."
        }

        RowLayout {
            spacing: Theme.gap

            Button { id: historyButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "History"; icon: "Icons/Info" }
            Button { id: alloutButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "All-out"; icon: "Icons/Morale" }
            Button { id: standardButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Fight"; icon: "Icons/Battle"; primary: true }
        }
    }

    TournamentHistoryPanel {}

    Component { id: brigadePrefab; OpponentCard { width: opponentCarousel.pageWidth; height: opponentCarousel.height } }
}
