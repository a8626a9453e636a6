import QtQuick
import QtQuick.Layouts
import Kit
import Game

BazaarSearchForm {
    title: "By Rarity"
    question: "How rare a familiar?"
    control: Dropdown { id: dropdown; Layout.fillWidth: true; title: "Rarity" }

    Carries { type: "BazaarSearchRarityPanel" }
}
