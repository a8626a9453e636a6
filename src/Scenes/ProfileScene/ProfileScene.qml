import QtQuick
import QtQuick.Layouts
import Kit
import Game

// Laid out for a profile that could not be loaded: the code shows what the visitor or the owner may use.
GameScreen {
    id: screen
    title: "Profile"
    backdrop: "Backdrops/Profile"
    music: "Home"
    goesHome: false
    veiled: profileCharacterCarousel.visible || noBrigadeText.visible
    story: [
        "Everyone on the road has a face and a few words to go with it, traveller.",
        "Your own you may change, along with the brigade you show. Those of others you may only admire, or challenge."
    ]

    Carries { type: "AllyManager" }
    Carries { id: view; type: "ProfileSceneView" }
    Carries { type: "ProfileSceneController" }

    Panel {
        id: card
        anchors { left: screen.body.left; right: screen.body.right; top: screen.body.top }
        height: introductionText.y + introductionText.height + Theme.gap

        ProfilePicture { id: profileImage; x: Theme.gap; y: Theme.gap; width: 232; height: 280 }

        TapArea {
            id: profilePictureButton
            anchors.fill: profileImage
            text: "Change picture"
            visible: false

            Panel {
                anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.smallGap }
                width: 84
                height: width
                radius: width / 2
                highlighted: true
                scale: parent.pressed ? 0.85 : 1

                Picture { anchors { fill: parent; margins: Theme.smallGap + Theme.edge } source: "Icons/Edit" }
            }
        }

        Column {
            anchors { left: profileImage.right; right: parent.right; margins: Theme.gap; leftMargin: Theme.margin }
            anchors.verticalCenter: profileImage.verticalCenter
            spacing: Theme.smallGap

            Heading { id: usernameText; width: parent.width; font.pixelSize: Theme.titleSize; text: "A traveller" }
            Label { id: levelText; width: parent.width }
            Button { id: upgradeButton; width: parent.width; text: "Upgrade account"; visible: false }
        }

        TextField {
            id: introductionText
            anchors { left: parent.left; right: parent.right; top: profileImage.bottom; margins: Theme.gap }
            height: 228
            multiline: true
            enabled: false
            opacity: 1
            placeholder: enabled ? "Write a few words about yourself." : "No introduction."
        }
    }

    Item {
        anchors { left: card.left; right: card.right; top: card.bottom; bottom: actions.top }
        anchors { topMargin: Theme.gap; bottomMargin: Theme.gap }

        Item {
            id: profileBrigadeView
            anchors.fill: parent

            Carries { type: "ProfileBrigadeView" }
            BrigadePreview { id: brigadeView; anchors.centerIn: parent }
            Label { id: noBrigadeText; anchors.centerIn: parent; color: Theme.muted; text: "No brigade on show." }
        }

        SwipeCarousel {
            id: profileCharacterCarousel
            y: (profileCharacterView.y - Theme.gap - height) / 2
            width: parent.width
            height: Math.min(620, profileCharacterView.y - Theme.gap)
            controller: "ProfileCharacterCarousel"
            emptyText: "Nobody stands in this brigade."
            visible: false
        }

        ProfileCharacterView { id: profileCharacterView; anchors.bottom: parent.bottom; width: parent.width; visible: false }
    }

    Column {
        id: actions
        anchors { left: card.left; right: card.right; bottom: screen.body.bottom }
        spacing: Theme.gap

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            Dropdown { id: brigadeDropdown; Layout.fillWidth: true; Layout.preferredWidth: 1; title: "Brigade on show"; visible: false }
            Button { id: giftsButton; Layout.fillWidth: true; Layout.preferredWidth: 1; visible: false; text: "Send a gift"; icon: "Icons/Gift" }
            Button { id: switchButton; Layout.fillWidth: true; Layout.preferredWidth: 1; icon: "Icons/Refresh"; visible: text !== "" }
        }

        Button { id: requestButton; width: parent.width; primary: true; text: "Invite as ally"; icon: "Icons/Allies"; visible: false }
        Button { id: battleButton; width: parent.width; primary: true; text: "Friendly battle"; icon: "Icons/Battle"; visible: false }
    }

    ProfilePicturePickerUI {}
    RegisterUpgradePanel { id: registerUpgradePanel }
}
