import QtQuick
import Kit
import Game

AllyRow {
    Carries { type: "PendingInvitePrefab" }

    Button { id: cancelButton; text: "Cancel" }
}
