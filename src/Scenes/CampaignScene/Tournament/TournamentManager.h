#pragma once

#include "DataManager/Models/Tournament.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class TournamentScrollView;

/// The tournament over the campaign's map: the streak and its time, the opponents, the brigade to send, and the
/// streak's rewards. The backend picks the opponents, fights the battle and keeps the streak.
class TournamentManager : public SceneObject, public Single<TournamentManager>
{
public:
    /// Loads everything anew; ends when the rewards, if any, have been shown.
    Task<> Show();
    void Hide();

private:
    void OnCreated() override;
    Task<> LoadTournament();
    void SetupTimer();
    Task<> RunTimer();
    /// False once the time is up.
    bool UpdateTimer();
    void UpdateTitle() const;
    void PopulateOpponents();
    void PopulateBrigades();
    void HandleOpponentChanged(int index);
    void OnBrigadeChanged(int index);
    void UpdateButtons() const;
    Task<> StartBattle(bool allOut);
    Task<> HandleRewards();

    Element root = Bind("root");
    Label titleText = Bind("titleText");
    Label minutesText = Bind("minutesText");
    Label secondsText = Bind("secondsText");
    Ref<TournamentScrollView> scrollView = Bind("opponentCarousel");
    Template brigadePrefab = Bind("brigadePrefab");
    Dropdown brigadeDropdown = Bind("brigadeDropdown");
    Slider moraleSlider = Bind("moraleSlider");
    Button cancelButton = Bind("closeButton");
    Button standardButton = Bind("standardButton");
    Button alloutButton = Bind("alloutButton");
    Button historyButton = Bind("historyButton");

    std::vector<TournamentOpponent> opponents;
    std::optional<TournamentOpponent> selectedOpponent;
    std::vector<Ptr<Brigade>> playerBrigades;
    Ptr<Brigade> selectedBrigade;
    std::optional<TournamentState> tournamentState;
    DateTime tournamentEndUtc;
    int lastDisplayedMinutes = -1;
    int lastDisplayedSeconds = -1;
    Routine timer{this};
    /// Only the newest of overlapping loads shows what it found.
    int loads = 0;
};
} // namespace Vessalin
