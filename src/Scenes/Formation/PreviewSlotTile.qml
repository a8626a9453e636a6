import QtQuick
import Game

// The tile of a brigade that is only looked at: its level in place of its health.
SlotTile {
    controller: "BrigadePreviewSlotView"
    showsHealth: false
}
