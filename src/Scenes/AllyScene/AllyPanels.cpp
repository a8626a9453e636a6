/*
 * Fills the tabs of the ally scene with rows. The ally and invite tabs read what AllyManager has
 * already loaded, so it must load first, while the search tab asks the backend itself. A rebuild
 * clears the rows and takes a new number; one that waits between rows compares its number after
 * the wait and gives up once a later rebuild has begun.
 */
#include "Scenes/AllyScene/AllyPanels.h"

#include "DataManager/UserDataManager.h"
#include "Scenes/AllyScene/AllyManager.h"
#include "Scenes/AllyScene/AllyPrefabs.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(AllyListPanel);
REGISTER_SCENE_OBJECT(PendingPanel);
REGISTER_SCENE_OBJECT(RequestsPanel);
REGISTER_SCENE_OBJECT(SearchPanel);

int AllyPanelBase::BeginRebuild()
{
    contentRoot.DestroyChildren();
    return ++rebuilds;
}

Task<> AllyPanelBase::ShowInvites(std::vector<AllyInviteResponse> invites,
                                  std::string AllyInviteResponse::* otherPlayer)
{
    const int rebuild = BeginRebuild();
    for (const auto& invite : invites)
    {
        const auto profile = co_await UserDataManager::Instance()->GetProfileAsync(invite.*otherPlayer, false);
        // Another rebuild may have cleared the tab during the wait. If rebuild 4 waits here while
        // 5 begins, 4 ends without adding to the rows of 5.
        if (!IsLatest(rebuild))
            co_return;
        co_await Instantiate<InvitePrefab>(allyProfilePrefab, contentRoot)->Setup(profile, invite);
    }
}

Task<> AllyListPanel::Refresh()
{
    // The number is not needed: all rows are created without a wait in between, and only their
    // setups run on together.
    BeginRebuild();
    std::vector<Task<>> setups;
    for (const auto& ally : AllyManager::Instance()->Allies())
        setups.push_back(Instantiate<AllyProfilePrefab>(allyProfilePrefab, contentRoot)->Setup(ally));
    return WhenAll(std::move(setups));
}

Task<> PendingPanel::Refresh()
{
    return ShowInvites(AllyManager::Instance()->PendingInvites(), &AllyInviteResponse::receiver_id);
}

Task<> RequestsPanel::Refresh()
{
    return ShowInvites(AllyManager::Instance()->IncomingInvites(), &AllyInviteResponse::sender_id);
}

void SearchPanel::OnCreated()
{
    searchButton.OnClick(this, &SearchPanel::Search);
    inputField.On("accepted", this, &SearchPanel::Search);
}

Task<> SearchPanel::Search()
{
    const int rebuild = BeginRebuild();
    const auto found = co_await AllyManager::Instance()->Search(inputField.Value());
    // Checked anew for each profile, since the setup of the row before it may have waited.
    for (const auto& profile : found)
        if (IsLatest(rebuild) && !AllyManager::IsOwnAccount(profile->user_id))
            co_await Instantiate<SearchPrefab>(allyProfilePrefab, contentRoot)->Setup(profile);
}
} // namespace Vessalin
