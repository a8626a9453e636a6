/*
 * Looks up the stored hero and puts its portrait on the marker, leaving the picture as it is when
 * the hero or the portrait is not to be had.
 */
#include "Scenes/CampaignScene/Map/PlayerMarker.h"

#include "DataManager/MediaManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"

namespace Vessalin
{
namespace
{
constexpr double HeroRetrySeconds = 3;
} // namespace

REGISTER_SCENE_OBJECT(PlayerMarker);

Task<> PlayerMarker::Setup()
{
    // If no id is stored yet, this waits once for three seconds. The id is read again afterwards,
    // so one saved in the meantime still counts.
    if (SecureStorage::LoadHeroID().empty())
        co_await DelayRealtime(HeroRetrySeconds);
    const auto hero = UserDataManager::Instance()->GetCharacter(SecureStorage::LoadHeroID());
    if (!hero)
        co_return;
    const auto data = StaticDataManager::Instance()->TypeOf(*hero);
    if (const auto portrait = co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(data))
        heroImage.SetSprite(portrait);
}
} // namespace Vessalin
