import QtQuick
import QtQuick.Layouts
import Kit
import Game

BazaarPanel {
    title: "Bazaar"
    veiled: false

    Carries { type: "BazaarMainMenuPanel" }

    Item { Layout.fillHeight: true }
    BazaarMenuEntry { id: myOffersButton; text: "My offers"; hint: "See what you have put up, or take it back"; icon: "Icons/Info" }
    BazaarMenuEntry { id: offerButton; text: "Make an offer"; hint: "Put up a familiar and name your price"; icon: "Bazaar/Price" }
    BazaarMenuEntry { id: searchButton; text: "Search"; hint: "Browse the stalls of other travellers"; icon: "Icons/Search"; primary: true }
}
