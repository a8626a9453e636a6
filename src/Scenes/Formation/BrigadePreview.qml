import QtQuick
import Game

// A brigade that takes no taps. Bind its id as a Ref<BrigadeView>.
BrigadeView {
    allowInteraction: false
    slotPrefab: PreviewSlotTile {}
    implicitHeight: frontY - backY + 250
}
