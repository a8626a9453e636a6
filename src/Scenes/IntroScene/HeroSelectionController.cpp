/*
 * Fills the detail panel for a chosen hero and reports the confirmed id to subscribers. SelectHero
 * looks up the hero and its character data, waits for the picture, then stores the id and shows
 * the panel. ConfirmSelection raises the event only while an id is stored, and ClosePanel drops it
 * again. The slogan frame runs on its own routine, apart from the loading.
 */
#include "Scenes/IntroScene/HeroSelectionController.h"

#include "DataManager/HeroManager.h"
#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
constexpr double SloganSeconds = 5;
constexpr float SloganFadeSeconds = 3;
} // namespace

REGISTER_SCENE_OBJECT(HeroSelectionController);

void HeroSelectionController::OnCreated()
{
    detailPanel.Hide();
    confirmButton.OnClick(this, &HeroSelectionController::ConfirmSelection);
    closeButton.OnClick(this, &HeroSelectionController::ClosePanel);
}

Task<> HeroSelectionController::SelectHero(std::string heroId)
{
    // The exchange tests and sets the flag in one step. The guard below comes after the early
    // return, so a refused call cannot clear the flag of the one still loading.
    if (std::exchange(isLoading, true))
        co_return;
    const Finally done([this] { isLoading = false; });

    const auto heroes = HeroManager::Instance()->Heroes();
    const auto hero = std::ranges::find(heroes, heroId, &HeroInfo::id);
    if (hero == heroes.end())
    {
        Log::Error("Hero not found: {}", heroId);
        co_return;
    }
    const auto data = StaticDataManager::Instance()->Characters().Get(heroId);
    if (!data)
    {
        Log::Error("Character data missing: {}", heroId);
        co_return;
    }

    // Emptied before the wait, so that the previous hero's picture does not stay while the new one
    // loads.
    heroImage.SetSprite({});
    heroImage.SetSprite(co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(data));
    nameText.SetText(hero->name);
    sloganFade.Start([this] { return ShowSloganForAWhile(); });
    sloganText.SetText(hero->slogan);
    descriptionText.SetText(hero->description);
    skillText.SetText("Skill: " + hero->skill);
    currentHeroId = heroId;
    detailPanel.Show();
}

void HeroSelectionController::ConfirmSelection() const
{
    if (currentHeroId.empty())
        Log::Warning("No hero selected");
    else
        OnHeroConfirmed.Raise(currentHeroId);
}

void HeroSelectionController::ClosePanel()
{
    detailPanel.Hide();
    currentHeroId.clear();
}

Task<> HeroSelectionController::ShowSloganForAWhile()
{
    sloganFrame.SetOpacity(1);
    sloganFrame.Show();
    co_await Delay(SloganSeconds);
    // Opacity falls as progress rises: a progress of 0.25 leaves 0.75.
    co_await Animate(SloganFadeSeconds, [this](float progress) { sloganFrame.SetOpacity(1 - progress); });
    sloganFrame.Hide();
}
} // namespace Vessalin
