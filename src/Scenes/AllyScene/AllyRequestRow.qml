import QtQuick
import QtQuick.Layouts
import Kit
import Game

AllyRow {
    Carries { type: "RequestPrefab" }

    Button { id: acceptButton; Layout.preferredWidth: 240; text: "Accept" }
    IconButton { id: rejectButton; text: "Reject"; icon: "Kit/Close" }
}
