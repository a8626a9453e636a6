import QtQuick
import Kit
import Game

GameScreen {
    id: screen

    readonly property Item panel: panels.visibleChildren[0] ?? mainMenu

    title: panel.title
    backdrop: "Backdrops/Bazaar"
    music: "Home"
    veiled: panel.veiled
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
    }

    // The other pages, made when they are first opened.
    Component { id: createOfferPanel; BazaarCreateOfferPanel {} }
    Component { id: myOffersPanel; BazaarMyOffersPanel {} }
    Component { id: myOfferSheet; BazaarOfferSheet { own: true } }
    Component { id: searchMenuPanel; BazaarSearchMenuPanel {} }
    Component { id: searchNamePanel; BazaarSearchNamePanel {} }
    Component { id: searchRarityPanel; BazaarSearchRarityPanel {} }
    Component { id: searchResultsPanel; BazaarSearchResultsPanel {} }
    Component { id: offerSheet; BazaarOfferSheet {} }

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
