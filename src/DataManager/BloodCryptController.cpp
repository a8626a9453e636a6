/*
 * Keeps the Blood Crypt catalog and handles purchases and exchanges against it. Both check the
 * catalog first, to spare a request that must fail, then post to the backend and copy the balances
 * from its reply. Entries are shared pointers into the catalog, so changing a found entry changes
 * the catalog itself. Events are raised after the state has been updated, so listeners read the
 * new values.
 */
#include "DataManager/BloodCryptController.h"

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/BloodCurrency.h"
#include "DataManager/UserDataManager.h"

namespace Vessalin
{
using Loaded = BloodCryptController::Loaded;

REGISTER_SERVICE(BloodCryptController);

void BloodCryptController::OnCreated()
{
    UserDataManager::Instance()->OnAccountCleared.Subscribe(this, [this] {
        catalog = nullptr;
        lastError.clear();
        // A refresh for the next account then starts its own request instead of joining this one.
        inFlight = {};
    });
}

Task<Loaded> BloodCryptController::RefreshAsync()
{
    // Callers that arrive while a load is running share it, and its events are raised once for all
    // of them.
    if (!inFlight.IsRunning())
        inFlight = RefreshCoreAsync();
    return inFlight;
}

// After a failure the previous catalog stays and is returned, so a result that is not null may be
// old; lastError tells the two apart.
Task<Loaded> BloodCryptController::RefreshCoreAsync()
{
    lastError.clear();
    try
    {
        catalog = co_await ApiClient::Instance()->GetAsync<BloodCryptCatalog>("/characters/blood-crypt");
        OnCatalogLoaded.Raise(catalog);
    }
    catch (const std::exception& error)
    {
        lastError = dynamic_cast<const ApiException*>(&error) ? error.what() : "Failed to load the Blood Crypt";
        ApiErrorHandler::Handle(error);
        OnCatalogFailed.Raise(lastError);
    }
    co_return catalog;
}

std::string BloodCryptController::BloodRelicName() const
{
    return catalog && !catalog->bloodRelicName.empty() ? catalog->bloodRelicName : "Blood Relics";
}

long long BloodCryptController::GetExchangeCost(const std::string& bloodLinkedPath, int quantity) const
{
    const auto entry = GetEntry(bloodLinkedPath);
    // Widened before the multiplication: 50000 at a price of 50000 is 2500000000, more than a
    // 32-bit int holds. 0 also stands for an unknown path or one without a soul fragment, not for
    // a free exchange.
    return entry && entry->soulFragment ? static_cast<long long>(quantity) * entry->soulFragment->exchangePrice : 0;
}

Task<Ptr<BloodCryptPurchaseResult>> BloodCryptController::PurchaseFamiliarAsync(std::string characterDataId)
{
    // A second tap during the same purchase is dropped without a message.
    if (characterDataId.empty() || purchasingIds.contains(characterDataId))
        co_return nullptr;
    // An entry can only come from a catalog, so the catalog is not null where it is read here.
    // Without an entry the check is skipped and the backend decides.
    if (const auto entry = GetEntryByCharacterId(characterDataId);
        entry && (entry->owned || catalog->bloodRelicBalance < entry->bloodRelicPrice))
    {
        Toast(entry->owned ? "You already own a familiar on this path."
                           : fmt::format("Not enough {} to purchase this familiar.", BloodRelicName()));
        co_return nullptr;
    }

    purchasingIds.insert(characterDataId);
    // Frees the id on each way out, exceptions included; otherwise this familiar could not be
    // bought again. The parameter is taken by value, so it lives on across the waits.
    const Finally release([&] { purchasingIds.erase(characterDataId); });
    const auto result = co_await SafeTask::Run(ApiClient::Instance()->PostAsync<BloodCryptPurchaseResult>(
        Endpoint("/characters/blood-crypt/purchase/{}", characterDataId), nullptr));
    // Nothing has been changed locally yet, so there is nothing to undo.
    if (!result)
        co_return nullptr;

    SetRelicBalance(result->bloodRelicBalance);
    // The purchase already stands at the backend, so a failure to load the character is logged and
    // the rest still runs.
    if (!co_await UserDataManager::Instance()->GetCharacterAsync(result->characterId, true, true))
        Log::Warning("Blood Crypt: could not load newly purchased familiar {}", result->characterId);
    // Looked up again: the catalog may have been reloaded meanwhile.
    if (const auto entry = GetEntryByCharacterId(characterDataId))
    {
        entry->owned = true;
        entry->ownedCharacterId = result->characterId;
    }
    OnFamiliarPurchased.Raise(*result);
    co_return result;
}

Task<Ptr<BloodCryptExchangeResult>> BloodCryptController::ExchangeSoulFragmentAsync(std::string bloodLinkedPath,
                                                                                    int quantity)
{
    if (bloodLinkedPath.empty())
        co_return nullptr;
    if (quantity <= 0)
    {
        Toast("Exchange quantity must be a positive integer.");
        co_return nullptr;
    }
    // Blocks only the same path; exchanges on different paths may overlap.
    if (exchangingPaths.contains(bloodLinkedPath))
        co_return nullptr;
    // At a price of 30, a quantity of 4 costs 120 and is turned away with a balance of 100.
    if (const auto entry = GetEntry(bloodLinkedPath);
        entry && entry->soulFragment && catalog->bloodRelicBalance < GetExchangeCost(bloodLinkedPath, quantity))
    {
        Toast(fmt::format("Not enough {} to exchange for {} x {}.", BloodRelicName(), quantity,
                          entry->soulFragment->name));
        co_return nullptr;
    }

    exchangingPaths.insert(bloodLinkedPath);
    const Finally release([&] { exchangingPaths.erase(bloodLinkedPath); });
    const auto result = co_await SafeTask::Run(ApiClient::Instance()->PostAsync<BloodCryptExchangeResult>(
        Endpoint("/characters/blood-crypt/exchange/{}", bloodLinkedPath).Query("quantity", quantity), nullptr));
    if (!result)
        co_return nullptr;

    // The reply's totals are taken over rather than subtracted locally, so an outdated local
    // balance corrects itself.
    SetRelicBalance(result->bloodRelicBalance);
    SetBloodCurrencyBalance(result->soulFragmentId, result->soulFragmentBalance);
    // The catalog holds its own copy of the fragment balance, which would otherwise still show the
    // old amount.
    if (const auto entry = GetEntry(bloodLinkedPath); entry && entry->soulFragment)
        entry->soulFragment->balance = result->soulFragmentBalance;
    OnSoulFragmentExchanged.Raise(*result);
    co_return result;
}

// Yields the first match, and null both for no match and for no catalog.
Ptr<BloodCryptEntry> BloodCryptController::FindEntry(const std::function<bool(const BloodCryptEntry&)>& matches) const
{
    if (catalog)
        for (const auto& entry : catalog->entries)
            if (matches(*entry))
                return entry;
    return nullptr;
}

Ptr<BloodCryptEntry> BloodCryptController::GetEntry(const std::string& bloodLinkedPath) const
{
    return FindEntry([&](const auto& entry) { return entry.bloodLinkedPath == bloodLinkedPath; });
}

Ptr<BloodCryptEntry> BloodCryptController::GetEntryByCharacterId(const std::string& characterDataId) const
{
    // An entry may lack a starting character; it then matches no id, not even an empty one.
    return FindEntry(
        [&](const auto& entry) { return entry.startingCharacter && entry.startingCharacter->id == characterDataId; });
}

void BloodCryptController::SetRelicBalance(int balance)
{
    // The relic's id comes from the catalog, so without one neither copy of the balance can be
    // updated.
    if (!catalog)
        return;
    catalog->bloodRelicBalance = balance;
    SetBloodCurrencyBalance(catalog->bloodRelicId, balance);
}
} // namespace Vessalin
