import QtQuick
import Kit
import Game

RitualScreen {
    title: "Evolve"
    backdrop: "Backdrops/Evolve"
    icon: "Rituals/Evolve"
    story: [
        "Two of one line go in, traveller, and something grander comes out.",
        "Choose who shall evolve, then one of its kin to give way. Kin at its full level gives the most."
    ]
    sceneControllerType: "EvolveSceneController"
    selectionControllerType: "EvolveSelectionController"
    hint: spawnView.filled ? "Choose one of the same line to sacrifice." : "Choose who shall evolve."
    emptyText: "None of your familiars can evolve."

    stage: Row {
        anchors.centerIn: parent
        spacing: 2 * Theme.gap

        SpawnView { id: spawnView; width: 318 }
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 96; height: width; source: "Kit/Plus" }
        RitualPortrait { id: seedImage; anchors.verticalCenter: parent.verticalCenter; width: 318; height: 424 }
    }

    EvolveResultModal {}
}
