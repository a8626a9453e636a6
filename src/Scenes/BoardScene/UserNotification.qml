import QtQuick
import Kit
import Game

Panel {
    objectName: "boardRow"
    height: Math.max(profileImage.height, words.height) + 2 * Theme.gap

    Carries { type: "UserNotification" }

    ProfilePicture { id: profileImage; x: Theme.gap; y: Theme.gap }
    Picture { anchors.fill: profileImage; source: "Social/Notice"; visible: !profileImage.visible }

    Column {
        id: words
        anchors { left: profileImage.right; right: confirmButton.left; top: parent.top; margins: Theme.gap }
        spacing: Theme.smallGap / 2

        Heading { id: usernameText; width: parent.width; font.pixelSize: Theme.buttonSize; text: "A traveller" }

        Row {
            spacing: Theme.gap

            Caption { id: levelText; color: Theme.gold }
            Caption { id: dayText }
        }

        Paragraph { id: messageText; width: parent.width }
    }

    IconButton {
        id: confirmButton
        anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        text: "Mark as read"
        icon: "Kit/Check"
    }
}
