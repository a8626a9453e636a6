import QtQuick
import QtQuick.Layouts
import Kit

RowLayout {
    component Tile: TileButton {
        implicitWidth: 156
        implicitHeight: 168
        textSize: Theme.smallSize
    }

    component MainButton: Button {
        Layout.fillWidth: true
        Layout.fillHeight: true
        primary: true
        textSize: Theme.headingSize
    }

    spacing: Theme.smallGap
    enabled: false

    Carries { type: "UIFooter" }

    Tile { id: menuButton; text: "Menu"; icon: "Icons/Menu" }
    Tile { id: mapButton; text: "Map"; icon: "Icons/Map" }
    MainButton { id: goButton; text: "Go"; icon: "Campaign/Go"; textSize: Theme.titleSize; visible: !battleOverlayButton.visible }
    MainButton { id: battleOverlayButton; text: "Fight"; icon: "Icons/Battle"; visible: false }
    Tile { id: battleButton; text: "PVP"; icon: "Icons/Trophy" }
    Tile { id: eventButton; text: "Event"; icon: "Icons/Time" }
}
