import QtQuick
import Kit
import Game

GameScreen {
    id: screen

    property bool loaded: false

    title: "Wagon"
    backdrop: "Backdrops/Wagon"
    music: "Home"
    story: [
        "This is my wagon, traveller. Gifts, winnings and whatever you traded for ride here until you claim them.",
        "I keep nothing for ever, mind. The mule has opinions."
    ]

    Carries { type: "WagonSceneController" }

    ScrollView {
        id: list
        anchors { fill: screen.body; bottomMargin: claimAllButton.height + Theme.gap }
        emptyText: screen.loaded ? "The wagon is empty." : ""

        Column { id: entryParent; spacing: Theme.smallGap }
    }

    Button {
        id: claimAllButton
        anchors { left: screen.body.left; right: screen.body.right; bottom: screen.body.bottom }
        text: "Claim all"
        primary: true
    }

    Component { id: entryPrefab; WagonEntryPrefab { width: list.width } }
}
