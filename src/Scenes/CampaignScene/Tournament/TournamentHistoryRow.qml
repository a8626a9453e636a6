import QtQuick
import QtQuick.Layouts
import Kit
import Game

// One battle of the tournament's history.
Panel {
    // Names the row by the other player.
    readonly property string text: usernameText.text

    objectName: "historyRow"
    height: 204

    Carries { type: "TournamentHistoryPrefab" }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        ProfilePicture { id: profilePicture; Layout.preferredWidth: 120; Layout.preferredHeight: 156 }

        ColumnLayout {
            spacing: 0

            Heading { id: usernameText; Layout.fillWidth: true; font.pixelSize: Theme.buttonSize; elide: Text.ElideRight }
            Caption { id: dateText; Layout.fillWidth: true }
        }

        Picture { id: outcomeImage; Layout.preferredWidth: 112; Layout.preferredHeight: 112 }
        IconButton { id: profileButton; implicitWidth: Theme.touch; implicitHeight: Theme.touch; text: "Profile"; icon: "Icons/Profile" }
        IconButton { id: replayButton; implicitWidth: Theme.touch; implicitHeight: Theme.touch; text: "Replay"; icon: "Icons/Battle" }
    }
}
