import QtQuick
import QtQuick.Layouts
import Kit
import Game

BazaarPanel {
    title: "Offers"

    Carries { type: "BazaarSearchResultsPanel" }

    ScrollView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyText: "No stall has such an offer today."

        Column { id: mainContent; spacing: Theme.smallGap }
    }

    RowLayout {
        IconButton { id: previousButton; implicitWidth: 240; text: "Previous page"; icon: "Kit/Back" }
        Heading { id: pageText; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.buttonSize }
        IconButton { id: nextButton; implicitWidth: 240; text: "Next page"; icon: "Kit/Next" }
    }

    Component { id: offerPrefab; OfferOverview { width: list.width } }
}
