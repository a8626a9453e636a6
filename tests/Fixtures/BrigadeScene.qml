import QtQuick
import Kit
import Game

Backdrop {
    source: "Backdrops/Boot"

    BrigadeView { id: enemyView; x: Theme.margin; y: 100; isBattleView: true; isMirrored: true; fullHealth: true }
    BrigadePreview { id: preview; x: Theme.margin; y: 800 }
    BrigadePanel { id: panel; x: Theme.margin; y: 1400; deployView: swapPanel }
    DeployView { id: swapPanel }
}
