#pragma once

#include "DataManager/Models/BloodCrypt.h"
#include "Engine/SceneObject.h"

#include <set>

namespace Vessalin
{
/// The crypt's catalog, the purchase of its familiars and the exchange of relics for soul fragments.
class BloodCryptController : public SceneObject, public Single<BloodCryptController>
{
public:
    using Loaded = Ptr<const BloodCryptCatalog>;

    /// Joins a load that is under way. Never fails: the banner tells of a failure, and the old catalog stays.
    Task<Loaded> RefreshAsync();

    /// Null while nothing is loaded.
    Loaded Catalog() const { return catalog; }
    const std::string& LastError() const { return lastError; }
    std::string BloodRelicName() const;
    /// 0 for a path without a soul fragment.
    long long GetExchangeCost(const std::string& bloodLinkedPath, int quantity) const;

    // Null when the action was refused, is running already or failed; the banner tells the first and the last.
    Task<Ptr<BloodCryptPurchaseResult>> PurchaseFamiliarAsync(std::string characterDataId);
    Task<Ptr<BloodCryptExchangeResult>> ExchangeSoulFragmentAsync(std::string bloodLinkedPath, int quantity);

    Event<Loaded> OnCatalogLoaded;
    Event<std::string> OnCatalogFailed;
    Event<BloodCryptPurchaseResult> OnFamiliarPurchased;
    Event<BloodCryptExchangeResult> OnSoulFragmentExchanged;

private:
    void OnCreated() override;
    Task<Loaded> RefreshCoreAsync();
    Ptr<BloodCryptEntry> FindEntry(const std::function<bool(const BloodCryptEntry&)>& matches) const;
    Ptr<BloodCryptEntry> GetEntry(const std::string& bloodLinkedPath) const;
    Ptr<BloodCryptEntry> GetEntryByCharacterId(const std::string& characterDataId) const;
    void SetRelicBalance(int balance);

    Ptr<BloodCryptCatalog> catalog;
    std::string lastError;
    Task<Loaded> inFlight;
    std::set<std::string> purchasingIds;
    std::set<std::string> exchangingPaths;
};
} // namespace Vessalin
