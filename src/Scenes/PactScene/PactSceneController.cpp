/*
 * Lists the pacts as banners and carries a summon from the request to the cards. A banner opens
 * the pact panel through ShowPact, and the panel calls Summon back with the pact and count. Summon
 * draws on the backend, books the characters and tickets in UserDataManager, plays a reveal and a
 * card per character, then runs Initialize again. A failed draw ends before anything is booked.
 */
#include "Scenes/PactScene/PactSceneController.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/AudioManager.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/PactScene/PactBannerPrefab.h"
#include "Scenes/PactScene/PactViewController.h"
#include "Scenes/PactScene/SummonReveal.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
constexpr int NotFound = 404;

// A type that static data does not know counts as Common, so the sort in Summon can still place
// it.
Rarity RarityOf(const Ptr<PlayerCharacter>& character)
{
    const auto data = StaticDataManager::Instance()->TypeOf(*character);
    return data ? data->rarity : Rarity::Common;
}

// The loading scope ends with this coroutine, so the overlay does not lie over the reveals that
// follow.
Task<Ptr<SummonResponse>> Pull(std::string pactId, int count)
{
    const LoadingScope loading;
    co_return co_await SafeTask::Run(
        ApiClient::Instance()->PostAsync<SummonResponse>(Endpoint("/summon/{}/{}", pactId, count), nullptr));
}

// An owned stack is updated in place, so holders of the same pointer see the new count. After the
// last ticket is spent the backend answers 404, and the local stack is removed; other failures are
// logged and leave the old count. Errors are caught here, so the later await in Summon is not cut
// short by a failed sync.
Task<> SyncTickets(std::string itemDataId)
{
    const auto owned = UserDataManager::Instance()->GetItemByDataId(itemDataId);
    try
    {
        const auto stack =
            co_await ApiClient::Instance()->GetAsync<UserItem>(Endpoint("/items/from-data/{}", itemDataId));
        if (stack && owned)
            owned->count = stack->count;
        UserDataManager::Instance()->AddOrUpdateItem(owned ? owned : stack);
    }
    catch (const std::exception& error)
    {
        const auto* refusal = dynamic_cast<const ApiException*>(&error);
        if (!refusal || refusal->StatusCode() != NotFound)
            Log::Warning("Summon: failed to sync pact item {}: {}", itemDataId, error.what());
        else if (owned)
            UserDataManager::Instance()->RemoveItem(owned->id);
    }
}
} // namespace

REGISTER_SCENE_OBJECT(PactSceneController);

Task<> PactSceneController::Initialize()
{
    const LoadingScope loading;
    AudioManager::Instance()->PlayMusic(MusicId::Home);
    co_await RefreshBanners();
}

// Both replies are needed before the old banners go, so a failed request leaves the list as it
// was. A pact missing from the pulls reply gets a count of 0.
Task<> PactSceneController::RefreshBanners()
{
    const auto list = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<PactListResponse>("/summon/pacts"));
    const auto pulls =
        co_await SafeTask::Run(ApiClient::Instance()->GetAsync<std::vector<PactPullsResponse>>("/summon/pacts/pulls"));
    if (!list || !pulls)
        co_return;

    bannerParent.DestroyChildren();
    for (const auto& pact : list->pacts)
    {
        const auto available = std::ranges::find(*pulls, pact.id, &PactPullsResponse::id);
        Instantiate<PactBannerPrefab>(bannerPrefab, bannerParent)
            ->Setup(pact, available == pulls->end() ? 0 : available->count);
    }
}

void PactSceneController::ShowPact(const Pact& pact) const
{
    pactViewController->Show(pact);
}

// The pact is taken by value because it must outlast the awaits. Characters are sorted by
// ascending rarity and ties keep their order: Hero, Common A, Common B is shown as A, B, Hero.
Task<> PactSceneController::Summon(Pact pact, int count, bool isFree)
{
    const auto drawn = co_await Pull(pact.id, count);
    if (!drawn)
        co_return;

    // Everything is booked before the first card: the player may not stay for the last.
    std::ranges::stable_sort(drawn->characters, {}, RarityOf);
    {
        const auto batch = UserDataManager::Instance()->Batch();
        for (const auto& character : drawn->characters)
            UserDataManager::Instance()->AddOrUpdateCharacter(character);
    }
    const auto tickets = isFree ? Task<>() : SyncTickets(pact.item_data_id);

    for (const auto& character : drawn->characters)
    {
        // A null type makes Play return at once, and the card follows directly.
        co_await reveal->Play(StaticDataManager::Instance()->TypeOf(*character));
        co_await ShowCharacterCard(*character);
    }
    {
        const LoadingScope loading;
        co_await tickets;
    }
    // Brings back the home music that the pact panel replaced, and refetches the pull counts that
    // this summon changed.
    co_await Initialize();
}
} // namespace Vessalin
