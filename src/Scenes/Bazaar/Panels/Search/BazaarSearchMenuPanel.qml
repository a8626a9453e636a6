import QtQuick
import QtQuick.Layouts
import Kit
import Game

BazaarPanel {
    title: "Search"

    Carries { type: "BazaarSearchMenuPanel" }

    Item { Layout.fillHeight: true }

    Heading { text: "What is on offer" }
    BazaarMenuEntry { id: nameButton; text: "By name"; hint: "Any familiar, by a part of its name"; icon: "Icons/Edit" }
    BazaarMenuEntry { id: rarityButton; text: "By rarity"; hint: "From Rare to Mythic"; icon: "Icons/Star" }
    BazaarMenuEntry { id: familiarButton; text: "By familiar"; hint: "More of a kind that you own"; icon: "Bazaar/Familiar" }

    Heading { Layout.topMargin: Theme.gap; text: "What is asked for" }
    BazaarMenuEntry { id: characterButton; text: "For my familiar"; hint: "What one of yours would fetch"; icon: "Icons/Bazaar" }
    BazaarMenuEntry { id: itemButton; text: "For an item"; hint: "What gold and goods would buy"; icon: "Icons/Gold" }
}
