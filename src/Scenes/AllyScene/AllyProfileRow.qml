import QtQuick
import Kit
import Game

AllyRow {
    Carries { type: "AllyProfilePrefab" }

    IconButton { id: profileButton; text: "Profile"; icon: "Icons/Profile" }
    IconButton { id: sendGiftsButton; text: "Send a gift"; icon: "Icons/Gift" }
    IconButton { id: removeButton; text: "Remove"; icon: "Icons/Delete" }
}
