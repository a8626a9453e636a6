import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Info"
    backdrop: "Backdrops/Info"
    music: "Home"
    story: [
        "The heralds shout all day, traveller. I write down what is worth keeping.",
        "News for the whole realm is gathered here."
    ]

    Carries { type: "NotificationManager" }
    Carries { type: "InfoSceneController" }

    ScrollView {
        id: list
        anchors.fill: screen.body
        emptyText: "The heralds have no news."

        Column { id: entryParent; spacing: Theme.smallGap }
    }

    BroadcastPanel { id: broadCastPanel }

    Component { id: entryPrefab; InfoPreviewPrefab { width: list.width } }
}
