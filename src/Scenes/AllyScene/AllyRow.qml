import QtQuick
import QtQuick.Layouts
import Kit
import Game

// A player's picture, name and level, and after them the buttons declared inside it.
Panel {
    readonly property alias profileImage: profileImage
    readonly property alias usernameText: usernameText
    readonly property alias levelText: levelText
    readonly property alias lastLoginText: lastLoginText
    default property alias buttons: line.data

    objectName: "allyRow"
    width: parent?.width ?? 0
    height: 216

    RowLayout {
        id: line
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.smallGap

        ProfilePicture { id: profileImage; Layout.rightMargin: Theme.smallGap }

        ColumnLayout {
            spacing: Theme.smallGap / 2

            Heading { id: usernameText; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize; text: "A traveller" }
            Label { id: levelText; Layout.fillWidth: true }
            Caption { id: lastLoginText; Layout.fillWidth: true }
        }
    }
}
