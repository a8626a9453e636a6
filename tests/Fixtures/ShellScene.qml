import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Shell"
    backdrop: "Backdrops/BloodCoins"
    story: ["One", "Two", "Three"]

    Carries { type: "ShellProbe" }

    PagedView {
        id: pager
        y: 400
        width: 868

        Component { id: entryPrefab; HorizontalScrollViewSelectionPrefab { width: 400 } }
    }
}
