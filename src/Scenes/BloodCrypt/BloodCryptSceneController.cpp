/*
 * Draws the crypt from the catalog that BloodCryptController holds and sends the rows' clicks back
 * to it. The first frame starts a refresh, and Render runs when that ends, on each OnCatalogLoaded
 * and after a successful purchase or exchange. A redraw throws the rows away and builds new ones,
 * so a row keeps nothing between redraws. Moving on to a familiar's trees goes through
 * BloodSystemSceneController, which reads the character id stored on it.
 */
#include "DataManager/BloodCryptController.h"
#include "Scenes/BloodCrypt/BloodCryptFamiliarEntryPrefab.h"
#include "Scenes/BloodCrypt/BloodCryptFragmentEntryPrefab.h"
#include "Scenes/BloodCrypt/BloodSystemSceneController.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"

namespace Vessalin
{
/// The crypt: the player's balances, a row for each familiar on offer and one for each soul fragment.
class BloodCryptSceneController : public SceneObject
{
    void OnCreated() override
    {
        BloodCryptController::Instance()->OnCatalogLoaded.Subscribe(this, &BloodCryptSceneController::Render);
    }

    // The task is not awaited, so the first frame does not wait for the refresh.
    void OnFirstFrame() override { Initialize(); }

    Task<> Initialize()
    {
        // Lives in the coroutine's frame, so it covers the wait as well as the drawing after it.
        const LoadingScope loading;
        co_await BloodCryptController::Instance()->RefreshAsync();
        Render();
    }

    /// The rows are all made at once and fetch their pictures themselves, so two redraws cannot overlap.
    void Render()
    {
        // Without a catalog the screen is left as it is; the rows are cleared only once there is
        // something to put in their place.
        const auto catalog = BloodCryptController::Instance()->Catalog();
        if (!catalog)
            return;
        const auto relicName = BloodCryptController::Instance()->BloodRelicName();
        bloodRelicText.SetText(fmt::format("{}: {}", relicName, catalog->bloodRelicBalance));
        goldText.SetText(fmt::format("Gold: {}", catalog->gold));

        entryParent.DestroyChildren();
        fragmentParent.DestroyChildren();
        for (const auto& entry : catalog->entries)
        {
            // The two tests are independent: one entry can give a familiar row, a fragment row,
            // both or neither.
            if (entry->startingCharacter)
                AddFamiliarRow(*entry, relicName);
            if (entry->soulFragment)
                AddFragmentRow(*entry);
        }
    }

    void AddFamiliarRow(const BloodCryptEntry& entry, const std::string& relicName)
    {
        const auto row = Instantiate<BloodCryptFamiliarEntryPrefab>(entryPrefab, entryParent);
        row->onPurchaseClick = [this](const std::string& characterDataId) { return PurchaseFamiliar(characterDataId); };
        row->onUpgradeClick = [](const std::string& characterId) {
            // Must be set first, because ShowBloodLinked reads it and refuses to open the trees
            // while it is empty.
            BloodSystemSceneController::Instance()->selectedCharacterId = characterId;
            BloodSystemSceneController::Instance()->ShowBloodLinked();
        };
        row->Setup(entry, relicName);
    }

    void AddFragmentRow(const BloodCryptEntry& entry)
    {
        const auto row = Instantiate<BloodCryptFragmentEntryPrefab>(fragmentPrefab, fragmentParent);
        // The path is copied into the callback, since a click can come long after the reference to
        // the entry has gone.
        row->onExchangeClick = [this, path = entry.bloodLinkedPath](int quantity) {
            return ExchangeSoulFragment(path, quantity);
        };
        row->Setup(*entry.soulFragment);
    }

    // The id is taken by value, so the coroutine owns it while it waits. Render destroys the row
    // that was clicked, and nothing after that call touches the row.
    Task<> PurchaseFamiliar(std::string characterDataId)
    {
        const auto result =
            co_await BloodCryptController::Instance()->PurchaseFamiliarAsync(std::move(characterDataId));
        if (!result)
            co_return;
        Render();
        // A result without a character id leaves the earlier selection standing.
        if (!result->characterId.empty())
            BloodSystemSceneController::Instance()->selectedCharacterId = result->characterId;
    }

    Task<> ExchangeSoulFragment(std::string bloodLinkedPath, int quantity)
    {
        if (co_await BloodCryptController::Instance()->ExchangeSoulFragmentAsync(std::move(bloodLinkedPath), quantity))
            Render();
    }

    Label bloodRelicText = Bind("bloodRelicText");
    Label goldText = Bind("goldText");
    Element entryParent = Bind("entryParent");
    Template entryPrefab = Bind("entryPrefab");
    Element fragmentParent = Bind("fragmentParent");
    Template fragmentPrefab = Bind("fragmentPrefab");
};

REGISTER_SCENE_OBJECT(BloodCryptSceneController);
} // namespace Vessalin
