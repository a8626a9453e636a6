/*
 * Runs the tournament panel from loading to battle. LoadTournament refreshes morale, fetches the
 * opponents and the streak's state from the backend, then fills the countdown, the carousel and
 * the brigade dropdown, and ends with the rewards. The carousel and the dropdown report back
 * through HandleOpponentChanged and OnBrigadeChanged, which set the two selections. UpdateButtons
 * weighs those selections against morale, and StartBattle checks them again before it posts the
 * pair and leaves for the battle. The filling methods read members that the load has stored, so
 * they must run after it.
 */
#include "Scenes/CampaignScene/Tournament/TournamentManager.h"

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/StatsService.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CampaignScene/CampaignRewardService.h"
#include "Scenes/CampaignScene/Tournament/TBrigadePrefab.h"
#include "Scenes/CampaignScene/Tournament/TournamentHistory.h"
#include "Scenes/CampaignScene/Tournament/TournamentScrollView.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/etc/MenuButtons.h"

#include <algorithm>
#include <cmath>

namespace Vessalin
{
namespace
{
// A streak lasts 600 seconds, which an idle clock shows as 10:00.
constexpr int StreakSeconds = 10 * 60;
constexpr int WinsPerRound = 3;
// Each cost serves both as the least morale that enables its button and as the amount StartBattle
// spends.
constexpr int StandardMorale = 1;
constexpr int AllOutMorale = 3;

std::string TwoDigits(int number)
{
    return fmt::format("{:02}", number);
}
} // namespace

REGISTER_SCENE_OBJECT(TournamentManager);

void TournamentManager::OnCreated()
{
    brigadeDropdown.OnValueChanged(this, &TournamentManager::OnBrigadeChanged);
    scrollView->OnSelectionChanged.Subscribe(this, &TournamentManager::HandleOpponentChanged);
    cancelButton.OnClick(this, &TournamentManager::Hide);
    standardButton.OnClick(this, [this] { StartBattle(false); });
    alloutButton.OnClick(this, [this] { StartBattle(true); });
    historyButton.OnClick(this, [] { TournamentHistory::Instance()->Show(); });
    Hide();
}

Task<> TournamentManager::Show()
{
    root.Show();
    co_await LoadTournament();
}

void TournamentManager::Hide()
{
    // Without this the countdown would go on writing to the labels of a hidden panel.
    timer.Stop();
    root.Hide();
}

Task<> TournamentManager::LoadTournament()
{
    // Numbers this load. If Show runs again while load 1 awaits a reply, loads becomes 2, and load
    // 1 gives up at its next comparison instead of filling the panel.
    const int load = ++loads;
    // Comes first because UpdateButtons compares the costs with the morale held by StatsService.
    co_await StatsService::Instance()->RefreshMorale(false);
    {
        // The block ends this scope after the two requests, before the rewards are shown.
        const LoadingScope loading;
        const auto reply = co_await SafeTask::Run(
            ApiClient::Instance()->GetAsync<TournamentOpponentsResponse>("/tournament/opponents"));
        // A failed request for opponents leaves the panel as it was.
        if (!reply || load != loads)
            co_return;
        opponents = reply->opponents;
        const auto state =
            co_await SafeTask::Run(ApiClient::Instance()->GetAsync<TournamentState>("/tournament/state"));
        if (load != loads)
            co_return;
        // A failed state request does not end the load: the title then counts from a streak of
        // zero, the clock stands still and no rewards are fetched.
        tournamentState = state ? std::optional(*state) : std::nullopt;
    }
    // The brigades come after the opponents because PopulateBrigades ends in UpdateButtons, which
    // needs selectedOpponent to be settled.
    SetupTimer();
    PopulateOpponents();
    PopulateBrigades();
    co_await HandleRewards();
}

void TournamentManager::SetupTimer()
{
    timer.Stop();
    // No real minute or second equals -1, so the next UpdateTimer writes both labels.
    lastDisplayedMinutes = lastDisplayedSeconds = -1;
    UpdateTitle();
    // With no streak running, the clock shows the full time and the timer stays stopped.
    if (!tournamentState || tournamentState->current_streak <= 0 || !tournamentState->streak_started_at)
    {
        minutesText.SetText(TwoDigits(StreakSeconds / 60));
        secondsText.SetText(TwoDigits(0));
        return;
    }
    // A streak begun at 12:00:00 UTC ends at 12:10:00 UTC.
    tournamentEndUtc = tournamentState->streak_started_at->AssumeUtc().AddSeconds(StreakSeconds);
    timer.Start([this] { return RunTimer(); });
}

Task<> TournamentManager::RunTimer()
{
    while (UpdateTimer())
    {
        // Wakes when the shown second changes.
        const double remaining = tournamentEndUtc.SecondsSince(Time::UtcNow());
        // With 75.3 seconds left the wait is 0.3 seconds. A fraction of zero would mean no wait at
        // all, so a whole second is used instead.
        const double fraction = remaining - std::floor(remaining);
        co_await DelayRealtime(fraction > 0 ? fraction : 1);
    }
}

bool TournamentManager::UpdateTimer()
{
    const double remaining = tournamentEndUtc.SecondsSince(Time::UtcNow());
    if (remaining <= 0)
    {
        minutesText.SetText(TwoDigits(0));
        secondsText.SetText(TwoDigits(0));
        lastDisplayedMinutes = lastDisplayedSeconds = -1;
        return false;
    }
    // Cuts off the fraction: 75.3 seconds become 75, shown as 01 and 15.
    const auto whole = static_cast<int>(remaining);
    const int minutes = whole / 60;
    const int seconds = whole % 60;
    if (minutes != lastDisplayedMinutes || seconds != lastDisplayedSeconds)
    {
        lastDisplayedMinutes = minutes;
        lastDisplayedSeconds = seconds;
        minutesText.SetText(TwoDigits(minutes));
        secondsText.SetText(TwoDigits(seconds));
    }
    return true;
}

/// The battle of the round: the first three are a round, and so are the next three.
void TournamentManager::UpdateTitle() const
{
    const int streak = tournamentState ? tournamentState->current_streak : 0;
    // A streak of 2 gives "3 of 3", and a streak of 4 gives "5 of 6", since 4 / 3 + 1 is 2 rounds
    // of 3. The maximum keeps a negative streak from lowering the round.
    titleText.SetText(
        fmt::format("PVP Battle {} of {}", streak + 1, (std::max(streak, 0) / WinsPerRound + 1) * WinsPerRound));
}

void TournamentManager::PopulateOpponents()
{
    scrollView->contentPanel.DestroyChildren();
    // Cleared first, so an empty list leaves no opponent chosen and both battle buttons disabled.
    selectedOpponent.reset();
    if (opponents.empty())
    {
        scrollView->SetupScrollView();
        return Toast("Currently no Opponents available.");
    }
    for (const auto& opponent : opponents)
        Instantiate<TBrigadePrefab>(brigadePrefab, scrollView->contentPanel)
            ->Setup(BrigadeRenderMapper::FromFormation(BrigadeRuntimeState::TryBuild(opponent.brigade)),
                    opponent.profile.username, opponent.profile.level);
    scrollView->SetupScrollView();
    // The first opponent is the default; the buttons follow when PopulateBrigades runs.
    selectedOpponent = opponents.front();
}

void TournamentManager::HandleOpponentChanged(int index)
{
    // An index outside the list keeps the earlier selection.
    if (index < 0 || index >= std::ssize(opponents))
        return;
    selectedOpponent = opponents[index];
    UpdateButtons();
}

/// The brigade last sent, or the one marked for battles of players, or else the first.
void TournamentManager::PopulateBrigades()
{
    const auto store = UserDataManager::Instance();
    playerBrigades = store->Brigades().Values();
    selectedBrigade = nullptr;
    if (playerBrigades.empty())
    {
        brigadeDropdown.SetOptions({});
        return UpdateButtons();
    }

    const auto stored = std::ranges::find(playerBrigades, SecureStorage::LoadCurrentBattleBrigadeID(), &Brigade::id);
    // The stored brigade is just the starting value, or 0 if it is gone. A brigade marked for PVP
    // replaces it in the loop, and the last marked one wins: stored at 1 and marked at 3 selects
    // 3.
    int index = stored == playerBrigades.end() ? 0 : static_cast<int>(stored - playerBrigades.begin());
    std::vector<std::string> names;
    for (int at = 0; at < std::ssize(playerBrigades); ++at)
    {
        const auto& brigade = *playerBrigades[at];
        names.push_back(brigade.name.empty() ? fmt::format("Brigade {}", at + 1) : brigade.name);
        if (store->IsBrigadePvp(brigade.id))
            index = at;
    }
    brigadeDropdown.SetOptions(std::move(names));
    // Set silently and then passed on by hand, so that the default goes through the same steps as
    // a player's choice, including being saved.
    brigadeDropdown.SetValueWithoutNotify(index);
    OnBrigadeChanged(index);
}

void TournamentManager::OnBrigadeChanged(int index)
{
    if (index < 0 || index >= std::ssize(playerBrigades))
        return;
    selectedBrigade = playerBrigades[index];
    SecureStorage::SaveCurrentBattleBrigadeID(selectedBrigade->id);
    UpdateButtons();
}

void TournamentManager::UpdateButtons() const
{
    const auto stats = StatsService::Instance();
    // Without the stats there is no morale to compare, so the buttons stay as they are.
    if (!stats)
        return;
    const bool chosen = selectedOpponent && selectedBrigade;
    standardButton.SetInteractable(chosen && stats->morale >= StandardMorale);
    alloutButton.SetInteractable(chosen && stats->morale >= AllOutMorale);
    // The maximum goes in before the value, so that the value is placed on the current scale.
    if (const auto morale = UserDataManager::Instance()->GetStat(UserStatName::MORALE))
        moraleSlider.SetMax(static_cast<float>(morale->max_value));
    moraleSlider.SetValueWithoutNotify(static_cast<float>(stats->morale));
}

Task<> TournamentManager::StartBattle(bool allOut)
{
    const int cost = allOut ? AllOutMorale : StandardMorale;
    // Repeats the conditions of UpdateButtons at the moment of the click. A morale of 2 allows a
    // standard battle but not an all-out one.
    if (!selectedBrigade || !selectedOpponent || StatsService::Instance()->morale < cost)
        co_return;

    const TournamentStartRequest request{selectedBrigade->id, selectedOpponent->enemy_brigade_id, allOut};
    Ptr<TournamentStartResponse> started;
    {
        const LoadingScope loading;
        started = co_await SafeTask::Run(
            ApiClient::Instance()->PostAsync<TournamentStartResponse>("/tournament/start", request));
    }
    // A failed start spends no morale and stays on the panel.
    if (!started)
        co_return;

    StatsService::Instance()->UseMorale(cost);
    MenuButtons::GoToBattle(started->battle_id, "CampaignScene");
}

/// The backend grants a round's rewards as they are fetched, so all are booked before the first is shown.
Task<> TournamentManager::HandleRewards()
{
    // Streaks of 0, 3 and 6 go on to fetch rewards; a streak of 4 does not.
    if (!tournamentState || tournamentState->current_streak % WinsPerRound != 0)
        co_return;
    const auto rounds = co_await SafeTask::Run(
        ApiClient::Instance()->GetAsync<std::vector<TournamentRewardResponse>>("/tournament/rewards"));
    if (!rounds)
        co_return;

    // A reward with an empty item_id is a character, looked up by character_id; the others are
    // items.
    std::vector<RewardEntry> items;
    std::vector<Task<Ptr<PlayerCharacter>>> characters;
    for (const auto& round : *rounds)
        for (const auto& reward : round.rewards)
            if (reward.item_id.empty())
                characters.push_back(UserDataManager::Instance()->GetCharacterAsync(reward.character_id, true, true));
            else
                items.push_back({"", reward.item_id, reward.amount});
    const auto gains = co_await CampaignRewardService::BookRewards(std::move(items));
    std::vector<Ptr<PlayerCharacter>> recruits;
    // A character that could not be fetched is left out, and the rest are still shown.
    for (const auto& character : characters)
        if (auto recruit = co_await character)
            recruits.push_back(std::move(recruit));

    co_await CampaignRewardService::Instance()->ShowGains(gains);
    for (const auto& recruit : recruits)
        co_await ShowCharacterCard(*recruit);
}
} // namespace Vessalin
