import QtQuick
import QtQuick.Layouts
import Kit
import Game

GameScreen {
    id: screen
    title: "Settings"
    backdrop: "Backdrops/Settings"
    music: "Home"
    story: [
        "Too much noise on the road, traveller? Hush the minstrels here, and tell me when I may wake you.",
        "And register your account. A guest's name is written in sand."
    ]

    Carries {
        type: "SettingsSceneController"
        property string supportAddress: "support@vessalin.example"
    }

    ColumnLayout {
        anchors.fill: screen.body
        spacing: Theme.gap

        SettingsSection {
            title: "Sound"

            Toggle { id: musicToggle; Layout.fillWidth: true; text: "Music" }
            Toggle { id: sfxToggle; Layout.fillWidth: true; text: "Sound effects" }
        }

        SettingsSection {
            title: "Notifications"

            Toggle { id: energyToggle; Layout.fillWidth: true; text: "Energy and morale are full" }
            Toggle { id: bazaarToggle; Layout.fillWidth: true; text: "Bazaar" }
            Toggle { id: eventsToggle; Layout.fillWidth: true; text: "Events" }
            Toggle { id: friendsToggle; Layout.fillWidth: true; text: "Allies" }
        }

        SettingsSection {
            title: "About"

            GridLayout {
                Layout.topMargin: Theme.smallGap
                Layout.bottomMargin: Theme.smallGap
                columns: 2
                columnSpacing: Theme.margin
                rowSpacing: Theme.smallGap

                Caption { text: "Player ID" }
                SettingsFact { id: playerIdText }
                Caption { text: "Version" }
                SettingsFact { id: versionText }
                Caption { text: "Build" }
                SettingsFact { id: buildText }
            }
        }

        Item { Layout.fillHeight: true }

        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Button { id: accountButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Account"; icon: "Icons/Profile" }
            Button { id: contactButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Contact"; icon: "Icons/Mail" }
            Button { id: logoutButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Log out"; icon: "Icons/Logout" }
            Button { id: deleteAccountButton; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Delete account"; textColor: Theme.dangerText }
        }
    }

    AccountPanel {}
    RegisterUpgradePanel {}
}
