import QtQuick
import Kit
import Game

GoodsIcon {
    id: icon

    Carries { type: "OfferTerm" }
}
