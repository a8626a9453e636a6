import QtQuick
import Kit
import Game

// As many slots as an offer can have terms, the same in every panel.
Column {
    spacing: Theme.smallGap

    BazaarTermSlot {}
    BazaarTermSlot {}
    BazaarTermSlot {}
    BazaarTermSlot {}
}
