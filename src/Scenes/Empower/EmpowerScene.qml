import QtQuick
import QtQuick.Layouts
import Kit
import Game

RitualScreen {
    readonly property alias spawnView: carousel.spawnView
    readonly property alias totalText: total.value

    title: "Empower"
    backdrop: "Backdrops/Empower"
    icon: "Icons/Crystal"
    story: [
        "Crystals, traveller. They go in easily enough, and they never come out.",
        "A body takes ten of each kind and no more. For once, it costs no gold."
    ]
    sceneControllerType: "EmpowerSceneController"
    selectionControllerType: "EmpowerSelectionController"
    hint: spawnView.filled ? "Add crystals, or tap the portrait to choose again." : "Choose whom to empower."
    emptyText: "Nobody can take more crystals."
    showsCost: false
    stage: SeedRing { id: carousel }
    figures: RitualFigure { id: total; name: "Crystals" }

    gridOverlay: Scrim {
        id: crystalOverlay
        color: Theme.ground
        visible: false

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.smallGap

            CrystalButton { id: hpButton; text: "HP" }
            CrystalButton { id: atkButton; text: "ATK" }
            CrystalButton { id: defButton; text: "DEF" }
            CrystalButton { id: wisButton; text: "WIS" }
            CrystalButton { id: agiButton; text: "AGI" }
        }
    }
}
