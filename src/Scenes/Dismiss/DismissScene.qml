import QtQuick
import Kit
import Game

RitualScreen {
    readonly property alias worthText: worth.value

    title: "Dismiss"
    backdrop: "Backdrops/Dismiss"
    icon: "Icons/Dismiss"
    story: [
        "Not every companion goes the whole road, traveller. I know folk who pay for the rest.",
        "Choose as many as you like. They do not come back, so lock the ones you love."
    ]
    sceneControllerType: "DismissSceneController"
    selectionControllerType: "DismissSelectionController"
    hint: "Choose the familiars to part with."
    emptyText: "You have no familiars to dismiss."
    showsCost: false
    figures: RitualFigure { id: worth; name: "Worth" }

    stage: Rectangle {
        anchors.fill: parent
        radius: Theme.corner
        color: Theme.veil
        border { width: Theme.edge; color: Theme.panelEdge }

        RecycledGrid {
            id: seedSlotContainer
            anchors { fill: parent; margins: Theme.gap }
            columns: 6
            emptyText: "Nobody is leaving yet."
            cellPrefab: SeedSlotView {}
        }
    }

    DismissResultModal {}
}
