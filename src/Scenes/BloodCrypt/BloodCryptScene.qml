import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: bloodLinkedCanvas.visible ? "Bloodline" : "Blood Crypt"
    backdrop: "Backdrops/BloodCrypt"
    music: "Netherworld"
    goesHome: !bloodLinkedCanvas.visible
    story: [
        "Mind the steps, traveller. What sleeps down here was never tamed, only bargained with.",
        "Relics wake a familiar of the old blood. No ritual above will take it; it grows by its own bloodline alone.",
        "Trade relics for the fragments of its soul, and spend them on its trees. When enough of them burn, it will change."
    ]

    Carries { type: "BloodSystemSceneController" }

    BloodCryptCanvas { id: bloodCryptCanvas; anchors.fill: screen.body }
    BloodLinkedCanvas { id: bloodLinkedCanvas; anchors.fill: screen.body; visible: false }
}
