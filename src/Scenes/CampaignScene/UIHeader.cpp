/*
 * Draws the player's energy, morale, level, items and gold from UserDataManager. Refresh redraws
 * them all, while the subscriptions made on the first frame redraw energy or morale alone after an
 * item has restored it.
 */
#include "Scenes/CampaignScene/UIHeader.h"

#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/Experience.h"
#include "Scenes/Items/ItemUsageManager.h"

namespace Vessalin
{
namespace
{
// A missing stack counts as zero, so the label shows 0 rather than an old number.
int CountOf(const Ptr<UserItem>& stack)
{
    return stack ? stack->count : 0;
}
} // namespace

REGISTER_SCENE_OBJECT(UIHeader);

void UIHeader::OnFirstFrame()
{
    ItemUsageManager::Instance()->OnEnergyRestored.Subscribe(this, &UIHeader::SetEnergy);
    ItemUsageManager::Instance()->OnMoraleRestored.Subscribe(this, &UIHeader::SetMorale);
}

void UIHeader::Refresh()
{
    SetEnergy();
    SetMorale();
    // Not awaited: the level and experience may appear after the other values, once the hero has
    // been fetched.
    SetLevel();
    SetCoffer();
    SetReliquary();
    SetGold();
}

void UIHeader::SetEnergy() const
{
    // Without the stat, the text and bar keep what they showed before.
    if (const auto energy = UserDataManager::Instance()->GetStat(UserStatName::ENERGY))
    {
        energyText.SetText(fmt::format("{}/{}", energy->value, energy->max_value));
        energySlider.SetFill(energy->value, energy->max_value);
    }
}

void UIHeader::SetMorale() const
{
    if (const auto morale = UserDataManager::Instance()->GetStat(UserStatName::MORALE))
        moraleSlider.SetFill(morale->value, morale->max_value);
}

Task<> UIHeader::SetLevel()
{
    // If no hero is found, the level and experience stay unchanged.
    if (const auto hero =
            co_await UserDataManager::Instance()->GetCharacterAsync(SecureStorage::LoadHeroID(), true, false))
    {
        ShowExperience(*hero, xpSlider, xpLeftText);
        levelText.SetNumber(hero->level);
    }
}

void UIHeader::SetCoffer() const
{
    cofferText.SetNumber(CountOf(UserDataManager::Instance()->GetCoffer()));
}

void UIHeader::SetReliquary() const
{
    reliquaryText.SetNumber(CountOf(UserDataManager::Instance()->GetReliquary()));
}

void UIHeader::SetGold() const
{
    goldText.SetNumber(UserDataManager::Instance()->GetGold());
}
} // namespace Vessalin
