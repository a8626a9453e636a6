import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Blood Coins"
    backdrop: "Backdrops/BloodCoins"
    story: [
        "Blood coins, traveller? The mint that strikes them is still cold, and its masters are quarrelling over the die.",
        "Come back when the fires are lit. Until then the road home is behind you."
    ]

    Carries { type: "BloodCoinsSceneController" }

    Column {
        anchors.centerIn: screen.body
        spacing: Theme.margin

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            height: width
            source: "Icons/BloodCoin"
        }

        Heading { text: "Not implemented yet." }
    }
}
