import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "moreMenu"
    title: "More"
    closable: true
    low: true
    color: Theme.veil
    visible: false

    Carries { type: "MoreButtonsPanel" }

    GridLayout {
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        MoreMenuEntry { id: bandButton; text: "Brigades"; icon: "Icons/Brigade" }
        MoreMenuEntry { id: itemsButton; text: "Items"; icon: "Icons/Items" }
        MoreMenuEntry { id: collectionButton; text: "Collection"; icon: "Icons/Collection" }
        MoreMenuEntry { id: bazaarButton; text: "Bazaar"; icon: "Icons/Bazaar" }
        MoreMenuEntry { id: bloodCryptButton; text: "Blood Crypt"; icon: "Icons/Crypt" }
        MoreMenuEntry { id: dismissButton; text: "Dismiss"; icon: "Icons/Dismiss" }
        MoreMenuEntry { id: allyButton; text: "Allies"; icon: "Icons/Allies" }
        MoreMenuEntry { id: inviteButton; text: "Invite"; icon: "Icons/Mail" }
        MoreMenuEntry { id: shopButton; text: "Shop"; icon: "Icons/Shop" }
        MoreMenuEntry { id: forumButton; text: "Forum"; icon: "Icons/Forum" }
        MoreMenuEntry { id: helpButton; text: "Help"; icon: "Icons/Help" }
        MoreMenuEntry { id: settingsButton; text: "Settings"; icon: "Icons/Settings" }
    }
}
