import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Board"
    backdrop: "Backdrops/Board"
    music: "Home"
    story: [
        "Whatever is said to you while you are away, traveller, I nail up here.",
        "Tick a note once you have read it, and I will stop counting it. Invites are answered among your allies."
    ]

    Carries { type: "NotificationManager" }
    Carries { type: "BoardSceneController" }

    ScrollView {
        id: list
        anchors.fill: screen.body
        emptyText: "Nothing is pinned to the board."

        Column { id: entryParent; spacing: Theme.smallGap }
    }

    Component { id: entryPrefab; UserNotification { width: list.width } }
}
