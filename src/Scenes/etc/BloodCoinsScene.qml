import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Blood Coins"
    backdrop: "Backdrops/BloodCoins"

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
