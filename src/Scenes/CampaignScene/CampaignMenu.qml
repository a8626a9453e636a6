import QtQuick
import QtQuick.Layouts
import Kit

Modal {
    component Tile: TileButton {
        Layout.fillWidth: true
        implicitHeight: 240
        flat: false
    }

    objectName: "campaignMenu"
    title: "Menu"
    low: true
    closable: true
    visible: false

    Carries { type: "CampaignMenu" }

    RowLayout {
        spacing: Theme.gap

        Tile { id: itemsButton; text: "Items"; icon: "Icons/Items" }
        Tile { id: shopButton; text: "Shop"; icon: "Icons/Shop" }
        Tile { id: withdrawButton; text: "Withdraw"; icon: "Campaign/Withdraw" }
    }
}
