/*
 * Lets the player compose an offer and sends it. The offered character is kept in the builder,
 * while the requested terms live in the slots and are collected when the player presses create.
 * Each choice runs as a chain of pickers, and leaving one of them ends the chain without changing
 * anything. After a successful reply the character leaves the local store and the main menu opens.
 */
#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Bazaar/BazaarOfferSlot.h"
#include "Scenes/Bazaar/BazaarSceneController.h"
#include "Scenes/Bazaar/Panels/BazaarOfferSelectTypePanel.h"
#include "Scenes/Bazaar/Panels/BazaarPanelBase.h"
#include "Scenes/Bazaar/Panels/ItemAmountPopup.h"
#include "Scenes/Bazaar/Pickers/BazaarPickers.h"
#include "Scenes/CharacterView/CharacterPortrait.h"

namespace Vessalin
{
/// Puts one of the player's characters up for trade. Only the player changes its choices.
class BazaarCreateOfferPanel : public BazaarPanelBase
{
    void OnCreated() override
    {
        selectCharacterButton.OnClick(this, &BazaarCreateOfferPanel::SelectCharacter);
        createButton.OnClick(this, &BazaarCreateOfferPanel::CreateOffer);
        // The slot's address is kept across the pickers' waits, so the slots must live as long as
        // this panel. LetChooseCharacters isn't called, so a character term here takes no taps.
        for (auto* slot : BazaarOfferSlot::AllIn(termSlots))
            slot->Initialize([this](BazaarOfferSlot& tapped) { OpenTermSelector(&tapped); });
    }

    void Show() override
    {
        BazaarPanelBase::Show();
        const auto& chosen = builder.OfferedCharacter;
        // The choice survives while the panel is hidden, and the character may have left the store
        // by then, for instance through an offer just created here.
        Self().Set("characterIsGone", chosen && !UserDataManager::Instance()->GetCharacter(chosen->id));
    }

    Task<> SelectCharacter()
    {
        const auto character = co_await PlayerCharacterPickerUI::Instance()->Pick();
        if (!character)
            co_return;
        const auto data = StaticDataManager::Instance()->TypeOf(*character);
        // Checked before anything changes, so that the builder, name and portrait keep showing the
        // same character.
        if (!data)
            co_return;
        builder.OfferedCharacter = character;
        characterNameText.SetText(data->name);
        portrait->Show(data, character->level);
        Self().Set("characterIsGone", false);
    }

    Task<> OpenTermSelector(BazaarOfferSlot* slot)
    {
        const auto type = co_await BazaarOfferSelectTypePanel::Instance()->Open();
        if (type == BazaarTermType::Character)
            co_await SelectCharacterTerm(slot);
        else if (type == BazaarTermType::Item)
            co_await SelectItemTerm(slot);
    }

    static Task<> SelectCharacterTerm(BazaarOfferSlot* slot)
    {
        if (const auto type = co_await CharacterDataPickerUI::Instance()->Pick())
            slot->SetTerm(BazaarTerm{.isCharacter = true, .character = type});
    }

    static Task<> SelectItemTerm(BazaarOfferSlot* slot)
    {
        const auto item = co_await ItemPickerUI::Instance()->Pick();
        if (!item)
            co_return;
        // The slot is filled only once both the item and the amount are known, so leaving the
        // amount popup keeps it as it was.
        if (const auto amount = co_await ItemAmountPopup::Instance()->Show(item, false))
            slot->SetTerm(BazaarTerm{.item = item, .amount = *amount});
    }

    Task<> CreateOffer()
    {
        // Without this, a second try after a failure would send the terms twice: two filled slots
        // would give four entries.
        builder.RequestedTerms.clear();
        for (const auto* slot : BazaarOfferSlot::AllIn(termSlots))
            builder.RequestedTerms.push_back(slot->GetTerm());
        const auto request = builder.Build();
        // A null request means that no character was chosen, so that reason is the one shown when
        // the terms are missing as well.
        if (!request || request->requested_entries.empty())
        {
            const auto* reason = request ? "No requested terms" : "No offered character";
            Log::Warning("{}", reason);
            Toast(reason);
            co_return;
        }

        // The player may choose another character before the reply comes.
        const auto offeredId = builder.OfferedCharacter->id;
        // The store is left alone until the server has accepted, so a failed request costs the
        // player nothing and the panel stays open for another try.
        if (!co_await SafeTask::Run(ApiClient::Instance()->PostAsync<BazarOffer>("/bazar/offers", *request)))
        {
            Log::Error("Offer creation failed");
            co_return;
        }
        // Uses the id saved before the wait, as the builder may hold another character by now.
        UserDataManager::Instance()->RemoveCharacter(offeredId);
        BazaarSceneController::Instance()->OpenMainMenu();
    }

    Button selectCharacterButton = Bind("selectCharacterButton");
    Ref<CharacterPortrait> portrait = Bind("portrait");
    Label characterNameText = Bind("characterNameText");
    Element termSlots = Bind("termSlots");
    Button createButton = Bind("createButton");
    BazaarOfferBuilder builder;
};

REGISTER_SCENE_OBJECT(BazaarCreateOfferPanel);
} // namespace Vessalin
