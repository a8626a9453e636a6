/*
 * Fills a panel with the tournament battles fetched from the backend, one row for each finished
 * entry. `Show` clears the old rows and opens the panel without waiting for the answer, so rows
 * appear when `LoadEntries` gets it. Each row keeps its own entry, from which its buttons later
 * start the replay or open the other player's profile.
 */
#include "Scenes/CampaignScene/Tournament/TournamentHistory.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/MediaManager.h"
#include "DataManager/SecureStorage.h"
#include "Scenes/etc/MenuButtons.h"
#include "Scenes/etc/ProfilePicture.h"

namespace Vessalin
{
namespace
{
constexpr double RecentSeconds = 3 * 60 * 60;
constexpr auto ReturnScene = "CampaignScene";
} // namespace

REGISTER_SCENE_OBJECT(TournamentHistory);
REGISTER_SCENE_OBJECT(TournamentHistoryPrefab);

void TournamentHistory::OnCreated()
{
    closeButton.OnClick(this, &TournamentHistory::Hide);
    Hide();
}

void TournamentHistory::Show()
{
    contentRoot.DestroyChildren();
    LoadEntries();
    root.Show();
}

Task<> TournamentHistory::LoadEntries()
{
    // If the panel is opened twice in quick succession, the first load holds 1 and the second 2.
    // When the first answer comes, 1 no longer equals `loads` and it is dropped, as otherwise each
    // battle would be listed twice.
    const int load = ++loads;
    const auto entries = co_await SafeTask::Run(
        ApiClient::Instance()->GetAsync<std::vector<TournamentHistoryEntry>>("/tournament/history"));
    if (!entries || load != loads)
        co_return;
    for (const auto& entry : *entries)
        Instantiate<TournamentHistoryPrefab>(historyPrefab, contentRoot)->Show(entry);
}

void TournamentHistoryPrefab::Show(const TournamentHistoryEntry& shown)
{
    // The copy is needed because the buttons use the entry long after the loaded list is gone.
    entry = shown;
    // An unfinished battle still gets a row, but a hidden one without texts or button handlers.
    if (!entry.is_finished)
        return Self().Hide();

    usernameText.SetText(entry.username);
    dateText.SetText(WhenText(entry.created_at, Time::UtcNow()));
    // The entry is the other player's side: their win is our defeat.
    const auto media = MediaManager::Instance();
    outcomeImage.SetSprite(entry.player_is_winner == true ? media->defeatSprite : media->victorySprite);
    auto profile = std::make_shared<UserProfile>();
    profile->picture = entry.picture;
    LoadProfilePicture(profilePicture, std::move(profile));
    replayButton.ReplaceOnClick(this, &TournamentHistoryPrefab::StartReplay);
    profileButton.ReplaceOnClick(this, &TournamentHistoryPrefab::ShowProfile);
}

std::string TournamentHistoryPrefab::WhenText(DateTime createdAt, DateTime now)
{
    const auto at = createdAt.AssumeUtc();
    const double since = now.SecondsSince(at);
    // The limit is 10800 seconds. A battle 5730 seconds old gives 95.5 minutes, which is cut to
    // 95, and one exactly three hours old already shows its date.
    if (since < RecentSeconds)
        return fmt::format("{} min(s) ago", static_cast<long long>(since / 60));
    return at.ToUtc().Format("dd/MM HH:mm");
}

void TournamentHistoryPrefab::StartReplay() const
{
    MenuButtons::GoToBattle(entry.id, ReturnScene);
}

void TournamentHistoryPrefab::ShowProfile() const
{
    // The scene change carries no player id, so the choice is stored before leaving.
    SecureStorage::SaveSelectedProfileID(entry.player_id);
    MenuButtons::GoTo("ProfileScene", ReturnScene);
}
} // namespace Vessalin
