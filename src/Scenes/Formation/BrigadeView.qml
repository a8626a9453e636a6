import QtQuick
import Kit
import Game

// A brigade on its formation. Give it a width; five tiles side by side need about 960. Nothing is clipped.
Item {
    id: view

    // A SlotTile, or a template made from one.
    property Component slotPrefab: SlotTile {}
    property bool isMirrored: false
    property bool isBattleView: false
    property bool allowInteraction: true
    property bool fullHealth: false
    // The heights at which the slot views put their front and back rows.
    property real frontY: isBattleView ? 250 : 380
    property real backY: isBattleView ? 0 : 280

    implicitWidth: 1080 - 2 * Theme.margin
    implicitHeight: frontY - backY + 284

    Carries {
        type: "BrigadeView"
        property bool isMirrored: view.isMirrored
        property bool isBattleView: view.isBattleView
        property bool allowInteraction: view.allowInteraction
        property bool fullHealth: view.fullHealth
    }

    // The line from which those heights are measured.
    Item {
        id: slotParent
        y: (view.height + view.frontY + view.backY) / 2
        width: view.width
    }
}
