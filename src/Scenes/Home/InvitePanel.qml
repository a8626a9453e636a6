import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "invitePanel"
    title: "Invite a Friend"
    closable: true
    visible: false

    Carries { type: "InviteSceneController" }

    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        text: "A shared road earns a rare companion."
    }

    RowLayout {
        spacing: Theme.margin

        ZoomedHead {
            id: characterImage
            Layout.preferredWidth: 400
            Layout.preferredHeight: 510
            radius: Theme.gap

            Picture { anchors.fill: parent; fillMode: Picture.Stretch; source: "Rarity/Legendary" }
        }

        ColumnLayout {
            spacing: 0

            Heading { id: characterNameText; Layout.fillWidth: true; Layout.bottomMargin: Theme.smallGap }
            StatLine { name: "HP"; Label { id: hpText; Layout.fillWidth: true } }
            StatLine { name: "ATK"; Label { id: atkText; Layout.fillWidth: true } }
            StatLine { name: "DEF"; Label { id: defText; Layout.fillWidth: true } }
            StatLine { name: "WIS"; Label { id: wisText; Layout.fillWidth: true } }
            StatLine { name: "AGI"; Label { id: agiText; Layout.fillWidth: true } }
        }
    }

    Caption { Layout.topMargin: Theme.gap; text: "Your invite code" }

    RowLayout {
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch

            Label {
                id: yourInviteCodeText
                anchors { fill: parent; margins: Theme.gap }
                horizontalAlignment: Text.AlignHCenter
                color: Theme.heading
                font { bold: true; pixelSize: Theme.headingSize; letterSpacing: 4 }
            }
        }

        Button { id: copyButton; Layout.preferredWidth: 320; text: "Copy"; icon: "Icons/Copy" }
    }

    Caption { text: "Were you invited?" }

    RowLayout {
        spacing: Theme.gap

        TextField { id: inviteCodeText; Layout.fillWidth: true; placeholder: "Your friend's code"; maximumLength: 64 }
        Button { id: redeemButton; Layout.preferredWidth: 320; text: "Redeem"; primary: true }
    }
}
