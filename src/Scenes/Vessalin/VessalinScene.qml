import QtQuick
import Kit
import Game

RitualScreen {
    readonly property alias spawnView: carousel.spawnView
    readonly property alias xpText: experience.value

    title: "Vessalin"
    backdrop: "Backdrops/Vessalin"
    icon: "Icons/Ritual"
    story: [
        "What one familiar knows, another can inherit, traveller. The giver does not walk away from it.",
        "Choose who shall learn, then up to eight to give. Its own kind gives five times as much.",
        "Hold a familiar to see its card, and lock any that you would miss."
    ]
    sceneControllerType: "EnhanceSceneController"
    selectionControllerType: "EnhanceSelectionController"
    hint: spawnView.filled ? "Choose up to 8 familiars to sacrifice." : "Choose whose skills shall grow."
    emptyText: "You have no familiars."
    stage: SeedRing { id: carousel }
    figures: RitualFigure { id: experience; name: "Skill XP" }

    EnhanceResultModal {}
}
