import QtQuick
import Kit
import Game

GameScreen {
    id: screen
    title: "Items"
    backdrop: "Backdrops/Items"
    music: "Home"
    goesHome: false

    Carries { type: "ItemSceneController" }
    Carries { type: "ItemUsageManager" }

    ScrollView {
        id: root
        anchors.fill: screen.body
        emptyText: "Your packs are empty."

        Carries { type: "ItemsList" }

        Column { id: content; spacing: Theme.smallGap }
    }

    FamiliarSelectionView {}

    Component { id: itemListPrefab; ItemListRow { width: root.width } }
}
