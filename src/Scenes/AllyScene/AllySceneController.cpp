/*
 * Runs the ally scene: it loads the data, switches between the tabs and keeps the counter current.
 * Tabs draw on AllyManager, so its load is awaited before the first one is shown. Switching
 * rebuilds just the chosen tab from the data at hand, whereas cancelling or removing ends in a
 * full reload.
 */
#include "Scenes/AllyScene/AllySceneController.h"

#include "Scenes/AllyScene/AllyManager.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(AllySceneController);

void AllySceneController::OnCreated()
{
    IntroAbstract::OnCreated();
    // Each handler keeps its own tab value, counted in array order: the third panel gets 2, which
    // is AllyTab::Requests.
    for (int page = 0; const auto& panel : tabs)
        panel->navigationButton.OnClick(this, [this, tab = static_cast<AllyTab>(page++)] { ShowTab(tab); });
    Initialize();
}

Task<> AllySceneController::Initialize()
{
    co_await AllyManager::Instance()->Load();
    co_await ShowTab(AllyTab::AllyList);
}

Task<> AllySceneController::ShowTab(AllyTab tab)
{
    const LoadingScope loading;
    for (const auto& panel : tabs)
    {
        panel->Hide();
        panel->navigationButton.SetSelected(false);
    }
    // The position is the enum's value, so the array and AllyTab must change together.
    const auto& shown = tabs.at(static_cast<std::size_t>(tab));
    shown->navigationButton.SetSelected(true);
    shown->Show();
    co_await shown->Refresh();
    ShowCount();
}

Task<> AllySceneController::Refresh()
{
    co_await AllyManager::Instance()->Load();
    for (const auto& panel : tabs)
        co_await panel->Refresh();
    ShowCount();
}

Task<> AllySceneController::CancelInvite(AllyInviteResponse invite)
{
    co_await AllyManager::Instance()->CancelInvite(invite.id);
    co_await Refresh();
}

// Takes a copy, because the row that owns the profile is destroyed by the refresh.
Task<> AllySceneController::RemoveAlly(UserProfile profile)
{
    co_await AllyManager::Instance()->Remove(profile.id);
    co_await Refresh();
}

void AllySceneController::ShowCount() const
{
    allyCount.SetText(fmt::format("Allies {} / {}", AllyManager::Instance()->Allies().size(), maxAllyCount));
}
} // namespace Vessalin
