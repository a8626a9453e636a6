/*
 * Plays tournament battles from the campaign map and checks the panel around them: the streak's
 * title and timer, round rewards, morale, opponents, the brigade used and the history. The first
 * test fights three real battles in the sandbox. The panel tests replace single replies instead
 * and open the panel again each time, because that is when it asks for its state and opponents.
 */
#include "DataManager/SecureStorage.h"
#include "DataManager/StatsService.h"
#include "Scenes/Campaign/CampaignTest.h"
#include "Scenes/CampaignScene/Tournament/TournamentHistory.h"
#include "sandbox/model/Battles.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;
using TournamentTest = CampaignTest;

TEST_F(TournamentTest, ThreeWinsBringTheRoundsRewardsOnceAndTheHistoryReplaysThem)
{
    Embark("millers-road");
    Tap("battleButton");
    Until("opponentCard");
    EXPECT_EQ(TextOf("tournamentPanel>titleText"), "PVP Battle 1 of 3");
    EXPECT_EQ(TextOf("minutesText") + ":" + TextOf("secondsText"), "10:00");
    const int morale = StatsService::Instance()->morale;

    // The two standard fights and the all-out one together cost the 5 morale checked below, which
    // fits 1 for a standard fight and 3 for an all-out one.
    for (const char* button : {"standardButton", "alloutButton", "standardButton"})
    {
        Tap("tournamentPanel>rightButton");
        Tap(button);
        Until("BattleScene");
        // Without a level for the hero, which the profile would follow.
        sandbox.WithWorld([id = SecureStorage::LoadBattleID()](Sandbox::World& world) {
            // Has to be set while the battle scene is open but before Fight starts the battle.
            Sandbox::Battles::Get(world, id)["experience"] = 0;
        });
        Fight(true);
        Until("opponentCard");
    }
    EXPECT_THAT(TakeRewards(1), ElementsAre("Arena Medal 50 55"));
    Until("characterCard");
    Tap("characterCard>okButton");
    // Three wins complete the first round, so the title moves on to battle 4 and the goal to 6.
    EXPECT_EQ(TextOf("tournamentPanel>titleText"), "PVP Battle 4 of 6");
    EXPECT_EQ(StatsService::Instance()->morale, morale - 5);
    EXPECT_EQ(CacheDifference(), "");

    Tap("tournamentPanel>closeButton");
    Tap("battleButton");
    Until("opponentCard");
    // Gives late rewards time to appear, since their absence can only be checked once everything
    // is at rest.
    driver->Settle();
    EXPECT_FALSE(Shows("itemView") || Shows("characterCard")) << "a round's rewards come once";

    Tap("historyButton");
    Until("historyRow");
    EXPECT_EQ(driver->Count("historyRow"), 3);
    EXPECT_EQ(driver->Find("historyRow#1>outcomeImage").As<Picture>().GetSprite().Name(), "Media/Victory");
    Tap("historyRow#1>replayButton");
    // The replay runs through the same battle scene and ends on the map, but it must leave the
    // player's data as it was.
    Fight(true);
    EXPECT_EQ(CacheDifference(), "");
}

class TournamentPanelTest : public CampaignTest
{
protected:
    void SetUp() override
    {
        // The base class boots the game first; Embark needs it running.
        CampaignTest::SetUp();
        Embark("millers-road");
    }

    /// Opens the panel on a streak of that length, begun that long ago.
    void OpenOn(int streak, double startedSecondsAgo = 0)
    {
        sandbox.AddFault({.match = "GET /tournament/state",
                          .status = 200,
                          .body = fmt::format(R"({{"current_streak": {}, "streak_started_at": "{}"}})", streak,
                                              Time::UtcNow().AddSeconds(-startedSecondsAgo).ToIso())});
        Open();
    }

    void Open()
    {
        // An open panel is closed first, so that each call loads afresh and meets the fault set
        // just before it.
        if (Shows("tournamentPanel"))
            Tap("tournamentPanel>closeButton");
        Tap("battleButton");
        driver->Settle();
    }

    std::string Timer() { return TextOf("minutesText") + ":" + TextOf("secondsText"); }
    std::string Title() { return TextOf("tournamentPanel>titleText"); }
    bool CanFight(const char* button) { return driver->Find(button).IsInteractable(); }
};

TEST_F(TournamentPanelTest, ATournamentNodeOpensThePanelOnArrival)
{
    WalkTo("Tournament");
    Until("opponentCard");
    EXPECT_EQ(TextOf("energyText"), "29/30");
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(TournamentPanelTest, TheStreakNamesTheBattleOfTheRoundAndRunsOutAfterTenMinutes)
{
    // Counts from here on, because the panel's own requests are the only ones of interest.
    const int fetched = Sent("GET /tournament/rewards");
    OpenOn(2, 199.5);
    // Of the 600 seconds, 400.5 are left, shown as 06:40. The wait of 400 then leaves half a
    // second, which reads 00:00.
    EXPECT_EQ(Title() + " " + Timer(), "PVP Battle 3 of 3 06:40");
    driver->Wait(400);
    EXPECT_EQ(Timer(), "00:00");

    // With no streak the start time is ignored, so the clock stays at 10:00 even after two
    // seconds.
    OpenOn(0, 200);
    driver->Wait(2);
    EXPECT_EQ(Title() + " " + Timer(), "PVP Battle 1 of 3 10:00");
    OpenOn(5, 60);
    EXPECT_EQ(Title(), "PVP Battle 6 of 6");
    // Streaks of 2 and 5 are in the middle of a round and ask for nothing; 0 is a multiple of
    // three and made the one request. The streak of 6 below makes the second.
    EXPECT_EQ(Sent("GET /tournament/rewards"), fetched + 1) << "only a streak of whole rounds asks for rewards";
    OpenOn(6, 60);
    // The goal is the next multiple of three above the streak: 5 gives 6, while 6 has completed
    // its round and gives 9.
    EXPECT_EQ(Title(), "PVP Battle 7 of 9");
    EXPECT_EQ(Sent("GET /tournament/rewards"), fetched + 2);

    sandbox.AddFault({.match = "GET /tournament/state", .status = 500});
    Open();
    // When the state cannot be loaded, the panel shows the same as for a streak of 0.
    EXPECT_EQ(Title() + " " + Timer(), "PVP Battle 1 of 3 10:00");
}

TEST_F(TournamentPanelTest, MoraleOpponentsAndBrigadesDecideWhatMayBeStarted)
{
    // Two morale allow only a standard fight, none allows neither, and three allow both.
    for (const auto& [morale, standard, allOut] : {std::tuple{2, true, false}, {0, false, false}, {3, true, true}})
    {
        AskAsPlayer("POST", "/control/set-stat", fmt::format(R"({{"name": "MORALE", "value": {}}})", morale));
        // The stat was changed in the backend only, so the client must fetch it before the panel
        // opens.
        StatsService::Instance()->RefreshMorale(true);
        Open();
        EXPECT_EQ(CanFight("standardButton"), standard) << morale;
        EXPECT_EQ(CanFight("alloutButton"), allOut) << morale;
    }

    sandbox.AddFault({.match = "GET /tournament/opponents", .status = 200, .body = R"({"opponents": []})"});
    Open();
    EXPECT_EQ(Banner(), "Currently no Opponents available.");
    EXPECT_FALSE(Shows("opponentCard") || CanFight("standardButton")) << "the last load's opponent is gone";

    sandbox.AddFault({.match = "GET /tournament/opponents", .rewrite = [](std::string body) {
                          auto reply = nlohmann::ordered_json::parse(body);
                          // The second opponent gets the name Tournament, which the card must
                          // replace with a guest name.
                          reply["opponents"][1]["profile"]["username"] = "Tournament";
                          return reply.dump();
                      }});
    Open();
    EXPECT_EQ(driver->Count("opponentCard"), 3);
    EXPECT_THAT(TextOf("opponentCard#2>usernameText"), testing::StartsWith("Guest_"));
    Tap("tournamentPanel>rightButton");
    Tap("tournamentPanel>rightButton");
    driver->Wait(1);
    // Three cards need two steps to the right. If cards of earlier loads were counted, the button
    // would still be there.
    EXPECT_FALSE(Shows("tournamentPanel>rightButton")) << "the cards of earlier loads count no more";

    const auto first = Store().Brigades().Values().front()->id;
    for (const char* id : {"second", "third"})
        Store().AddOrUpdateBrigade(std::make_shared<Brigade>(Brigade{.id = id}));
    SecureStorage::SaveCurrentBattleBrigadeID("");
    Open();
    EXPECT_EQ(SecureStorage::LoadCurrentBattleBrigadeID(), first);
    // The brigade marked for PvP takes precedence over the one stored by the opening before.
    Store().SetBrigadePvp("third", true);
    Open();
    EXPECT_EQ(TextOf("brigadeDropdown"), "Brigade 3");
    EXPECT_EQ(SecureStorage::LoadCurrentBattleBrigadeID(), "third");
}

TEST_F(TournamentPanelTest, TheHistoryShowsFinishedBattlesOnceFromTheNewestLoad)
{
    const auto now = Time::UtcNow();
    const auto history = fmt::format(
        R"([{{"id": "a", "username": "Ravenna", "is_finished": true, "player_is_winner": true, "created_at": "{}"}},
            {{"id": "b", "username": "Unfought", "is_finished": false, "created_at": "{}"}},
            {{"id": "c", "username": "Kestrel", "is_finished": true, "created_at": "{}"}}])",
        now.AddSeconds(-95 * 60).ToIso(), now.ToIso(), now.AddSeconds(-3 * 3600 - 60).ToIso());
    // The first request takes the held reply and the second the immediate one, so the older load
    // finishes last. Its rows must not be added to those already shown.
    sandbox.AddFault({.match = "GET /tournament/history", .status = 200, .body = history, .hold = true});
    sandbox.AddFault({.match = "GET /tournament/history", .status = 200, .body = history});
    Open();
    Tap("historyButton");
    Tap("historyPanel>closeButton");
    Tap("historyButton");
    driver->Until("the second load", [this] { return driver->Count("historyRow") == 2; });
    sandbox.ReleaseHeld();
    driver->Until("the first load", [this] { return sandbox.HeldCount() == 0; });
    driver->Settle();
    // The unfinished battle is left out, and the order of the reply is kept.
    EXPECT_THAT(driver->TextsOf("historyRow"), ElementsAre("Ravenna", "Kestrel"));
    EXPECT_EQ(TextOf("historyRow#1>dateText"), "95 min(s) ago");
    EXPECT_EQ(TextOf("historyRow#2>dateText"), now.AddSeconds(-3 * 3600 - 60).Format("dd/MM HH:mm"));
    EXPECT_EQ(driver->Find("historyRow#1>outcomeImage").As<Picture>().GetSprite().Name(), "Media/Defeat");
    EXPECT_EQ(driver->Find("historyRow#2>outcomeImage").As<Picture>().GetSprite().Name(), "Media/Victory");
}

TEST(TournamentRulesTest, AnOldBattleIsDatedInUtc)
{
    const auto at = *DateTime::Parse("2031-03-05T14:07:00Z");
    // Seconds are cut off, not rounded: 95 minutes and 59 seconds are still 95 minutes.
    EXPECT_EQ(TournamentHistoryPrefab::WhenText(at, at.AddSeconds(95 * 60 + 59)), "95 min(s) ago");
    // After three hours and a minute the date is shown instead, day before month, with the hour as
    // given in UTC whatever the machine's time zone.
    EXPECT_EQ(TournamentHistoryPrefab::WhenText(at, at.AddSeconds(3 * 3600 + 60)), "05/03 14:07");
}
} // namespace
} // namespace Vessalin
