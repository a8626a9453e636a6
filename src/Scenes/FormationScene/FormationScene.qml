import QtQuick
import QtQuick.Layouts
import Kit
import Game

GameScreen {
    id: screen
    title: "Brigades"
    backdrop: "Backdrops/Formation"
    goesHome: false
    story: [
        "No familiar wins a war alone. Muster yours into a brigade, and choose the formation in which it will stand.",
        "Those nearest the foe draw the most blows. Behind every place waits a reserve, ready to be deployed between battles.",
        "Tap a place to fill it, drag one onto another to exchange them, and hold one to study its familiar."
    ]

    Carries { type: "FormationSceneController" }
    Carries { type: "FormationEditorController" }
    Carries { id: formationManager; type: "FormationManager" }

    Carries {
        id: formationLayoutView
        type: "FormationLayoutView"
        property Item slotParent: board.slotParent
        property Item noticeText: board.noticeText
        property Component slotPrefab: board.slotPrefab
    }

    ColumnLayout {
        anchors.fill: screen.body
        spacing: Theme.gap

        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: 6

            Caption { Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Brigade" }
            Caption { Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Name" }
            Dropdown { id: brigadeDropdown; Layout.fillWidth: true; Layout.preferredWidth: 1; title: "Brigades"; value: -1 }
            TextField { id: brigadeNameText; Layout.fillWidth: true; Layout.preferredWidth: 1; placeholder: "Brigade name" }
        }

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: 540

            Picture {
                id: formationImage
                anchors { fill: parent; margins: Theme.smallGap; bottomMargin: Theme.touch + 2 * Theme.gap }
            }

            PagedView {
                id: formationScrollView

                readonly property Component formationSelectionPrefab: FormationEntry {
                    width: (formationScrollView.pageWidth - 2 * Theme.gap) / 3
                }

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap; bottomMargin: Theme.gap }
                controller: "FormationScrollView"
                centred: true
                emptyText: "No formations are available."
            }
        }

        Item { Layout.fillHeight: true }

        FormationBoard {
            id: board
            Layout.fillWidth: true
            z: 1
        }

        Button {
            id: autoButton
            Layout.fillWidth: true
            primary: true
            text: "Auto"
            icon: "Formation/Auto"
        }
    }

    CharacterPickerUI { id: characterPickerUI }
}
