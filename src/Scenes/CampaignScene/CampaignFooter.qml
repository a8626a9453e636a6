import QtQuick
import QtQuick.Layouts
import Kit
import Game

RowLayout {
    spacing: Theme.smallGap
    enabled: false

    Carries { type: "UIFooter" }

    CampaignFooterTile { id: menuButton; text: "Menu"; icon: "Icons/Menu" }
    CampaignFooterTile { id: mapButton; text: "Map"; icon: "Icons/Map" }

    Button {
        id: goButton
        Layout.fillWidth: true
        Layout.fillHeight: true
        primary: true
        text: "Go"
        icon: "Campaign/Go"
        textSize: Theme.titleSize
        visible: !battleOverlayButton.visible
    }

    Button {
        id: battleOverlayButton
        Layout.fillWidth: true
        Layout.fillHeight: true
        primary: true
        text: "Fight"
        icon: "Icons/Battle"
        textSize: Theme.headingSize
        visible: false
    }

    CampaignFooterTile { id: battleButton; text: "PVP"; icon: "Icons/Trophy" }
    CampaignFooterTile { id: eventButton; text: "Event"; icon: "Icons/Time" }
}
