import QtQuick
import QtQuick.Layouts
import Kit

Modal {
    objectName: "moreMenu"
    title: "More"
    closable: true
    low: true
    color: Theme.veil
    visible: false

    component Entry: TileButton {
        Layout.fillWidth: true
        Layout.preferredHeight: 230
        flat: false
    }

    Carries { type: "MoreButtonsPanel" }

    GridLayout {
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Entry { id: bandButton; text: "Brigades"; icon: "Icons/Brigade" }
        Entry { id: itemsButton; text: "Items"; icon: "Icons/Items" }
        Entry { id: collectionButton; text: "Collection"; icon: "Icons/Collection" }
        Entry { id: bazaarButton; text: "Bazaar"; icon: "Icons/Bazaar" }
        Entry { id: bloodCryptButton; text: "Blood Crypt"; icon: "Icons/Crypt" }
        Entry { id: dismissButton; text: "Dismiss"; icon: "Icons/Dismiss" }
        Entry { id: allyButton; text: "Allies"; icon: "Icons/Allies" }
        Entry { id: inviteButton; text: "Invite"; icon: "Icons/Mail" }
        Entry { id: shopButton; text: "Shop"; icon: "Icons/Shop" }
        Entry { id: forumButton; text: "Forum"; icon: "Icons/Forum" }
        Entry { id: helpButton; text: "Help"; icon: "Icons/Help" }
        Entry { id: settingsButton; text: "Settings"; icon: "Icons/Settings" }
    }
}
