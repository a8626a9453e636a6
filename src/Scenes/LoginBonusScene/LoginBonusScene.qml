import QtQuick
import QtQuick.Layouts
import Kit
import Game

GameScreen {
    id: screen
    title: "Login Bonus"
    backdrop: "Backdrops/LoginBonus"
    music: "Home"
    story: [
        "Another dawn, traveller, and you still breathing. That deserves something.",
        "Claim the day's gift here, and I will stow it in the wagon for you."
    ]

    Carries { type: "LoginBonusSceneController" }

    ColumnLayout {
        anchors.fill: screen.body
        spacing: Theme.gap

        ScrollView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "No gifts are waiting."

            Column { id: entryParent; spacing: Theme.smallGap }
        }

        // Low, where the banner that answers a claim doesn't cover the calendar's choice.
        RowLayout {
            spacing: Theme.gap

            Dropdown { id: loginBonusSelector; Layout.fillWidth: true; title: "Calendar"; enabled: options.length > 0 }

            Button {
                id: continueButton
                Layout.fillWidth: true
                text: "Continue"

                Carries { type: "MenuButtons" }
            }
        }
    }

    Component { id: entryPrefab; LoginBonusEntryPrefab { width: list.width } }
}
