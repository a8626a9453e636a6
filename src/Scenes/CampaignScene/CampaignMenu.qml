import QtQuick
import QtQuick.Layouts
import Kit

Modal {
    objectName: "campaignMenu"
    title: "Menu"
    low: true
    closable: true
    visible: false

    Carries { type: "CampaignMenu" }

    RowLayout {
        spacing: Theme.gap

        TileButton { id: itemsButton; Layout.fillWidth: true; implicitHeight: 240; flat: false; text: "Items"; icon: "Icons/Items" }
        TileButton { id: shopButton; Layout.fillWidth: true; implicitHeight: 240; flat: false; text: "Shop"; icon: "Icons/Shop" }
        TileButton { id: withdrawButton; Layout.fillWidth: true; implicitHeight: 240; flat: false; text: "Withdraw"; icon: "Campaign/Withdraw" }
    }
}
