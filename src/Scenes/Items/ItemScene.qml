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

    Item {
        id: root
        anchors.fill: screen.body

        Carries { type: "ItemsList" }

        ScrollView {
            id: list
            anchors.fill: parent
            emptyText: "Your packs are empty."

            Column { id: content; spacing: Theme.smallGap }
        }
    }

    FamiliarSelectionView {}

    Component { id: itemListPrefab; ItemListRow { width: list.width } }
}
