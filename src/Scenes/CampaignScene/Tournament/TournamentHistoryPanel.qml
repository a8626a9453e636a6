import QtQuick
import QtQuick.Layouts
import Kit
import Game

// The finished tournament battles, over the tournament.
Item {
    anchors.fill: parent
    z: 11

    Modal {
        id: root
        objectName: "historyPanel"
        title: "History"
        tall: true
        closable: true

        Carries { type: "TournamentHistory" }

        ScrollView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "No tournament battle has ended yet."

            Column { id: contentRoot; spacing: Theme.smallGap }
        }
    }

    Component { id: historyPrefab; TournamentHistoryRow { width: list.width } }
}
