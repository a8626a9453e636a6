/*
 * Fetches the heroes on offer and turns the player's pick into a character of the account, with
 * the hero id in SecureStorage as the mark that the choice is made.
 */
#include "DataManager/HeroManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"

namespace Vessalin
{
REGISTER_SERVICE(HeroManager);

Task<> HeroManager::LoadHeroesAsync()
{
    if (const auto reply =
            co_await SafeTask::Run(ApiClient::Instance()->GetAsync<std::vector<HeroInfo>>("/characters/heroes")))
        heroes = std::move(*reply);
}

Task<bool> HeroManager::ChooseHero(std::string heroId)
{
    // Checked before the request, so a second choice never reaches the backend from here.
    if (!SecureStorage::LoadHeroID().empty())
    {
        Log::Error("Hero already selected!");
        co_return false;
    }

    const auto hero = co_await SafeTask::Run(
        ApiClient::Instance()->PostAsync<PlayerCharacter>(Endpoint("/characters/choose-hero/{}", heroId), nullptr));
    if (!hero)
        co_return false;
    UserDataManager::Instance()->AddOrUpdateCharacter(hero);
    // Saved only after a successful reply: a failed request leaves no mark, and the player can
    // choose again.
    SecureStorage::SaveHeroID(hero->id);
    co_return true;
}
} // namespace Vessalin
