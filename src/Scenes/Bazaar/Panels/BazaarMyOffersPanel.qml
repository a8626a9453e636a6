import QtQuick
import QtQuick.Layouts
import Kit
import Game

BazaarPanel {
    id: panel

    property bool loaded: false

    title: "My Offers"

    Carries { type: "BazaarMyOffersPanel" }

    ScrollView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyText: panel.loaded ? "You have nothing on offer." : ""

        Column { id: contentParent; spacing: Theme.smallGap }
    }

    Caption {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "A cancelled offer's familiar waits in your wagon."
    }

    Component { id: offerPrefab; OfferOverview { width: list.width } }
}
