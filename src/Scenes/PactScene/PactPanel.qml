import QtQuick
import QtQuick.Layouts
import Kit
import Game

Modal {
    objectName: "pactPanel"
    closable: true

    Carries { type: "PactViewController" }

    SwipeCarousel { id: carousel; controller: "PactCarousel"; Layout.fillWidth: true; implicitHeight: 680 }
    Divider {}

    RowLayout {
        spacing: Theme.gap

        ItemIcon { id: itemImage; implicitWidth: Theme.touch }
        Label { id: ticketNameText; Layout.fillWidth: true }
        Heading { id: inventoryText; font.pixelSize: Theme.titleSize; fontSizeMode: Text.FixedSize }
    }

    Caption {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: button1.visible ? "How many will you summon?" : "You have nothing to seal this pact with."
    }

    RowLayout {
        spacing: Theme.gap

        Button { id: button1; icon: "Icons/Pact"; primary: !button10.visible; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { id: button10; text: "10"; icon: "Icons/Pact"; primary: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
