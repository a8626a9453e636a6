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

    component Section: Panel {
        property alias title: heading.text
        default property alias rows: column.data

        Layout.fillWidth: true
        implicitHeight: column.y + column.implicitHeight + Theme.smallGap

        children: [
            Heading { id: heading; x: Theme.margin; y: 18; font.pixelSize: Theme.buttonSize },
            ColumnLayout { id: column; x: Theme.margin; y: 68; width: parent.width - 2 * x; spacing: 0 }
        ]
    }

    component Switch: Toggle { Layout.fillWidth: true }
    component Fact: Caption { Layout.fillWidth: true; color: Theme.text; elide: Text.ElideMiddle }
    component Choice: Button { Layout.fillWidth: true; Layout.preferredWidth: 1 }

    Carries {
        type: "SettingsSceneController"
        property string supportAddress: "support@vessalin.example"
    }

    ColumnLayout {
        anchors.fill: screen.body
        spacing: Theme.gap

        Section {
            title: "Sound"

            Switch { id: musicToggle; text: "Music" }
            Switch { id: sfxToggle; text: "Sound effects" }
        }

        Section {
            title: "Notifications"

            Switch { id: energyToggle; text: "Energy and morale are full" }
            Switch { id: bazaarToggle; text: "Bazaar" }
            Switch { id: eventsToggle; text: "Events" }
            Switch { id: friendsToggle; text: "Allies" }
        }

        Section {
            title: "About"

            GridLayout {
                Layout.topMargin: Theme.smallGap
                Layout.bottomMargin: Theme.smallGap
                columns: 2
                columnSpacing: Theme.margin
                rowSpacing: Theme.smallGap

                Caption { text: "Player ID" }
                Fact { id: playerIdText }
                Caption { text: "Version" }
                Fact { id: versionText }
                Caption { text: "Build" }
                Fact { id: buildText }
            }
        }

        Item { Layout.fillHeight: true }

        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Choice { id: accountButton; text: "Account"; icon: "Icons/Profile" }
            Choice { id: contactButton; text: "Contact"; icon: "Icons/Mail" }
            Choice { id: logoutButton; text: "Log out"; icon: "Icons/Logout" }
            Choice { id: deleteAccountButton; text: "Delete account"; textColor: Theme.dangerText }
        }
    }

    AccountPanel {}
    RegisterUpgradePanel {}
}
