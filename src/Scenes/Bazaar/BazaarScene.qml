import QtQuick
import Kit
import Game

GameScreen {
    id: screen

    readonly property Item panel: panels.visibleChildren[0] ?? mainMenu

    title: panel.title
    backdrop: "Backdrops/Bazaar"
    music: "Home"
    veiled: ![mainMenu, searchName, searchRarity].includes(panel)
    goesHome: false
    backButton.text: panel === mainMenu ? "Home" : "Back"
    backButton.icon: panel === mainMenu ? "Icons/Home" : "Kit/Back"
    story: [
        "Keep a hand on your purse, traveller. Here folk swap familiars for whatever they fancy.",
        "Put one up and name your price, or search the stalls for a bargain.",
        "Whatever you gain by a trade, I load onto my wagon. Come and claim it there."
    ]

    Carries { type: "BazaarSceneController" }

    Item {
        id: panels
        anchors.fill: screen.body

        BazaarMainMenuPanel { id: mainMenu }
        BazaarCreateOfferPanel { id: createOffer; backPanel: mainMenu }
        BazaarMyOffersPanel { id: myOffers; backPanel: mainMenu }
        BazaarOfferSheet { id: myOfferDetails; own: true; backPanel: myOffers }
        BazaarSearchMenuPanel { id: searchMenu; backPanel: mainMenu }
        BazaarSearchNamePanel { id: searchName; backPanel: searchMenu }
        BazaarSearchRarityPanel { id: searchRarity; backPanel: searchMenu }
        BazaarSearchResultsPanel { id: searchResults; backPanel: searchMenu }
        BazaarOfferSheet { id: offerDetails; backPanel: searchResults }
    }

    SelectionPicker {
        picker: "PlayerCharacterPickerUI"
        title: "Your Familiars"
        emptyText: "None of your familiars will do."
        columns: 2
        rowHeight: 216
        rowTemplate: BazaarCharacterRow { kind: "PlayerCharacterPickerItem" }
    }

    SelectionPicker {
        picker: "CharacterDataPickerUI"
        title: "Which Familiar?"
        emptyText: wantsMoreLetters ? "Type at least two letters of its name." : "No familiar goes by that name."
        columns: 2
        rowHeight: 216
        rowTemplate: BazaarCharacterRow { kind: "CharacterDataPickerItem" }
    }

    SelectionPicker {
        picker: "ItemPickerUI"
        title: "Which Item?"
        emptyText: "No item goes by that name."
        rowHeight: 156
        rowTemplate: BazaarItemRow {}
    }

    BazaarOfferSelectTypePanel {}
    ItemAmountPopup {}
}
