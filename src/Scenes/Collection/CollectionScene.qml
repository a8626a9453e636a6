import QtQuick
import QtQuick.Layouts
import Kit
import Game

GameScreen {
    id: screen
    title: "Collection"
    backdrop: "Backdrops/Collection"
    music: "Home"
    story: [
        "I keep a book of every creature that has ridden with you, traveller. The rest are only rumours.",
        "Tap any that you have met, and I will read you its page."
    ]

    Carries { type: "CollectionSceneController" }

    ColumnLayout {
        anchors.fill: screen.body
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            TextField { id: searchInput; Layout.fillWidth: true; placeholder: "Search by name" }
            Dropdown { id: selector; Layout.preferredWidth: 380; title: "Rarity and stage" }
        }

        RecycledGrid {
            id: contentRoot
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 4
            spacing: Theme.gap
            cellHeight: Math.round(cellWidth * 4 / 3) + 82
            emptyText: "No familiar matches."
            cellPrefab: CollectionPrefab {}
        }

        RowLayout {
            IconButton { id: previousButton; implicitWidth: 220; text: "Previous page"; icon: "Kit/Back" }

            Column {
                Layout.fillWidth: true

                Heading { id: pageText; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: Theme.buttonSize }
                Caption { id: progressText; anchors.horizontalCenter: parent.horizontalCenter }
            }

            IconButton { id: nextButton; implicitWidth: 220; text: "Next page"; icon: "Kit/Next" }
        }
    }
}
