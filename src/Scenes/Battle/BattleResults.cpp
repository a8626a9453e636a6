/*
 * Applies a played battle to the characters in the user store. Health is copied from the battle
 * units to the stored characters. Experience is added locally as long as it stays within the
 * current level; beyond that, a banner is shown, the character is fetched anew, and a card
 * compares it with its state before. For a hero, the profile's level, energy and morale follow as
 * well.
 */
#include "Scenes/Battle/BattleResults.h"

#include "DataManager/AudioManager.h"
#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/StatsService.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Battle/Banners/MessageBannerManager.h"
#include "Scenes/Battle/Replay/BattleTiming.h"
#include "Scenes/Battle/Units/BattleUnitView.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Formation/BrigadeView.h"

namespace Vessalin
{
namespace
{
/// Only to an owned character: one fetched from the backend, such as a character sold meanwhile, would join them.
void StoreHP(const std::string& characterId, int hp)
{
    const auto character = UserDataManager::Instance()->GetCharacter(characterId);
    if (!character)
        return Log::Warning("writeBackHP: character {} not found, skipping HP write-back", characterId);
    character->SetCurrentHP(hp);
    UserDataManager::Instance()->AddOrUpdateCharacter(character);
}

/// The player's level is the hero's, so the own profile follows the backend's new record at once.
void FollowHeroLevel(const PlayerCharacter& hero)
{
    const auto store = UserDataManager::Instance();
    // An equal level needs no update.
    if (const auto& profile = store->Profile(); profile && profile->level != hero.level)
    {
        // Changes a copy and hands that to the store, so that whoever still holds the old profile
        // does not see it change underneath.
        auto updated = std::make_shared<UserProfile>(*profile);
        updated->level = hero.level;
        store->UpdateMyProfile(updated);
    }
}

// Takes the old state by value, so that it survives the store's update and can be compared on the
// card.
Task<> ShowLevelUP(PlayerCharacter before, bool isHero)
{
    const auto after = co_await UserDataManager::Instance()->GetCharacterAsync(before.id, true, true);
    if (!after)
        co_return;
    if (isHero)
        FollowHeroLevel(*after);
    co_await ShowCharacterCard(*after, {.before = before});
}

/// The new level and stats are the backend's to tell.
Task<> PresentLevelUp(PlayerCharacter character)
{
    const auto data = StaticDataManager::Instance()->TypeOf(character);
    if (!data)
        co_return;

    // Loaded before the sound and the banner, so that a slow picture does not separate them.
    const auto portrait = co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(data);
    AudioManager::Instance()->PlaySfx(SfxId::Reward);
    co_await MessageBannerManager::Instance()->Show("LEVEL UP!", portrait, BattleTiming::Adjust(BattleTiming::LevelUp));
    const bool isHero = data->rarity == Rarity::Hero;
    co_await ShowLevelUP(character, isHero);

    if (isHero)
    {
        // Follows the card, which is awaited above. If the fetch for the card fails, both are
        // still refreshed.
        StatsService::Instance()->RefreshEnergy(true);
        StatsService::Instance()->RefreshMorale(true);
    }
}

Task<> GrantExperience(std::string characterId, int experience)
{
    const auto character = UserDataManager::Instance()->GetCharacter(characterId);
    // Passes over characters that are not in the store and those without a positive threshold for
    // a next level.
    if (!character || character->xp_to_next_level <= 0)
        return {};

    // Added in a wider type, since the sum of two ints may not fit into an int.
    const auto sum = static_cast<long long>(character->experience) + experience;
    // Reaching the threshold is not enough: with 100 needed, 90 + 10 is stored as 100, while 90 +
    // 11 presents a level-up. The sum is not stored then, as the fetched character brings its own
    // experience.
    if (sum > character->xp_to_next_level)
        return PresentLevelUp(*character);
    character->experience = static_cast<int>(sum);
    UserDataManager::Instance()->AddOrUpdateCharacter(character);
    return {};
}
} // namespace

void BattleResults::WriteBackHP(const BrigadeView::SlotViews& views)
{
    // The cast gives null for an empty slot or another kind of view, and a unit may have no battle
    // character; both are skipped.
    for (const auto& view : views)
        if (const auto unit = std::dynamic_pointer_cast<BattleUnitView>(view); unit && unit->GetBattleCharacter())
            StoreHP(unit->GetBattleCharacter()->Character->id, unit->GetBattleCharacter()->CurrentHP);
}

Task<> BattleResults::HandleCharacterLeveling(std::vector<BrigadeRenderSlot> slots, int experience)
{
    if (experience <= 0)
        co_return;
    // Awaited in turn, so that two level-ups never share the one banner. Inactive slots earn
    // nothing.
    for (const auto& slot : slots)
        if (slot.is_active)
            co_await GrantExperience(slot.playerCharacterId, experience);
}
} // namespace Vessalin
