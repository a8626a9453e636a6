#include "Scenes/Helpers/RitualBooking.h"

#include "DataManager/UserDataManager.h"

namespace Vessalin
{
void BookRitual(const std::vector<std::string>& consumed, int cost, Ptr<PlayerCharacter> result)
{
    const auto store = UserDataManager::Instance();
    const auto batch = store->Batch();
    // Consumed first, so that the capacity has room for a result under a new id.
    for (const auto& id : consumed)
        store->RemoveCharacter(id);
    if (cost > 0)
        store->SpendGold(cost);
    store->AddOrUpdateCharacter(std::move(result));
}

void BookRitual(const RitualSelection& sent, Ptr<PlayerCharacter> result)
{
    std::vector<std::string> seeds;
    seeds.reserve(sent.seeds.size());
    for (const auto& seed : sent.seeds)
        seeds.push_back(seed.Id());
    BookRitual(seeds, sent.Cost(), std::move(result));
}
} // namespace Vessalin
