import QtQuick
import Kit
import Game

Scrim {
    id: skipArea
    objectName: "summonReveal"

    // Of the character's rarity, from 0.
    property int rank: 0

    z: 15
    color: Theme.ground

    Carries { type: "SummonReveal" }

    Picture { id: light; anchors.centerIn: parent; width: 1000; height: width; source: "Items/Radiance"; color: Theme.rarity[skipArea.rank] }
    Picture { id: circle; anchors.centerIn: parent; width: 900; height: width; source: "Battle/MagicCircle" }
    CharacterPortrait { id: portrait; anchors.centerIn: parent; width: 420; height: 560 }
}
