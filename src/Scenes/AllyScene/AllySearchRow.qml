import QtQuick
import Kit
import Game

AllyRow {
    Carries { type: "SearchPrefab" }

    Button { id: requestButton; text: "Invite" }
}
