/*
 * Plays whole battles on the screen, from their setup in the sandbox to the scene they leave for,
 * and checks what is shown, stored and sent. A test arranges a battle, enters the scene and taps
 * start; WatchUntil then closes the cards that come up until the wanted element or scene is there.
 * Texts of the whole store, taken before and after, show whether anything was applied. Faults in
 * the sandbox fail, hold back or rewrite single replies.
 */
#include "DataManager/AudioManager.h"
#include "DataManager/SecureStorage.h"
#include "Scenes/Battle/BattleTest.h"
#include "Scenes/Battle/Captives/CaptiveView.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace Vessalin
{
namespace
{
constexpr auto QuickWin = R"({"outcome": "win", "enemies": 2, "level": 1, "experience": 1})";
constexpr auto CardButton = "okButton";
constexpr double RiseSeconds = 0.3;

class BattleJourneyTest : public BattleTest
{
protected:
    // The whole store as text, so that two states can be compared without naming what might
    // differ.
    static std::string Cache() { return ToJson(Store().ToBundle()); }
    static int MeadCount() { return Store().GetItemByDataId(CaptiveView::bmID)->count; }

    // The tile counts from zero, as in Ally, but the selector counts from one. Holding the slot
    // brings up the reserve, and the character offered with "Deploy" takes the place.
    void DeployReserveOf(int tile)
    {
        Hold(fmt::format("playerView>slotButton#{}", tile + 1));
        Tap("\"Deploy\">assignImage");
    }

    /// Closes every card that comes up on the way, and yields their number.
    int WatchUntil(const std::string& targetOrScene)
    {
        // The target may be the name of a scene or the selector of an element; either one being
        // there is enough.
        const auto arrived = [&] { return Scenes::CurrentName() == targetOrScene || Shows(targetOrScene); };
        for (int cards = 0;; ++cards)
        {
            driver->Until(targetOrScene, [&] { return arrived() || Shows(CardButton); }, 900);
            // Asked before any card is closed: one that shows together with the target stays open
            // and is not counted.
            if (arrived())
                return cards;
            Tap(CardButton);
        }
    }

    double SecondsUntil(const std::string& scene)
    {
        // Unscaled time, so that a changed speed of play does not alter the measure.
        const double start = Time::Unscaled();
        Until(scene);
        return Time::Unscaled() - start;
    }

    void WinUpToCaptives()
    {
        Arrange(QuickWin);
        Enter();
        Tap("startButton");
        WatchUntil("captiveView");
    }

    /// Keeps every floating word or bubble that reaches beyond the column of each tile.
    void NoteSpilledWords()
    {
        const auto screen = nlohmann::json::parse(driver->Look());
        std::vector<int> centres;
        std::map<int, int> widths;
        for (const auto& element : screen["elements"])
            if (const auto& rect = element["rect"]; element["id"] == "slotTile")
            {
                // A rect holds left, top, width and height; the centre is the left edge plus half
                // the width.
                centres.push_back(rect[0].get<int>() + rect[2].get<int>() / 2);
                ++widths[rect[2].get<int>()];
            }
        // Acting and fallen tiles are scaled; the column is the width of one at rest.
        const int half = std::ranges::max_element(widths, {}, &decltype(widths)::value_type::second)->first / 2;
        for (const auto& element : screen["elements"])
        {
            const auto& rect = element["rect"];
            const int left = rect[0].get<int>();
            const int right = left + rect[2].get<int>();
            // One pixel of slack on each side allows for rounding. For a centre of 200 and a half
            // width of 50, a word from 149 to 251 fits and one that begins at 148 does not.
            const auto inside = [&](int centre) { return left >= centre - half - 1 && right <= centre + half + 1; };
            // A word counts as spilled only if it fits the column of no tile at all.
            if (element["id"] == "floatingText" && std::ranges::none_of(centres, inside))
                spilled.insert(element["text"].get<std::string>());
        }
    }

    void RewriteReply(const std::string& match, std::function<void(nlohmann::json&)> change)
    {
        // The change is copied into the fault, as the reply it works on comes after this call has
        // returned.
        sandbox.AddFault({.match = match, .rewrite = [change](const std::string& body) {
                              auto reply = nlohmann::json::parse(body);
                              change(reply);
                              return reply.dump();
                          }});
    }

    std::set<std::string> spilled;
};

TEST_F(BattleJourneyTest, ACampaignWinLevelsUpAndConvertsCaptives)
{
    Arrange(R"({"outcome": "win", "enemies": 2, "level_up": true})");
    // The battle returns to the scene saved here, so the end of the test waits for the settings
    // and not for home.
    SecureStorage::SavePreviousScene("SettingsScene");
    Enter();
    // A copy, not a pointer into the store, so the level from before the battle remains for
    // comparison.
    const auto hero = *Store().GetCharacter(SecureStorage::LoadHeroID());
    const auto owned = Store().Characters().size();
    const int mead = MeadCount();
    EXPECT_EQ(TextOf("startButton"), "Start");
    EXPECT_EQ(AudioManager::Instance()->CurrentMusic(), MusicId::Battle);
    EXPECT_EQ(driver->Count("enemyView>slotTile"), 2) << "an empty slot shows nothing";

    Tap("playerView>slotButton#1");
    // The tap on the slot opened a card, which has to be closed before the tiles can be used
    // again.
    Tap(CardButton);
    // Picks whichever of the first two tiles does not hold the hero, who must stay in the fight to
    // gain the level checked below.
    const int swapped = IdOf(Ally(0)) == hero.id ? 1 : 0;
    const auto benched = IdOf(Ally(swapped));
    DeployReserveOf(swapped);
    EXPECT_NE(IdOf(Ally(swapped)), benched);

    Tap("startButton");
    Tap("speedButton");
    EXPECT_EQ(TextOf("speedButton"), "1.5x");
    Until("\"Victory\"");
    Until("\"LEVEL UP!\"");
    EXPECT_GE(WatchUntil("captiveView"), 1);
    EXPECT_EQ(Store().GetCharacter(hero.id)->level, hero.level + 1);

    EXPECT_EQ(TextOf("bmButton>countText"), std::to_string(mead));
    Tap("bmButton");
    // Two beaten enemies come over, and each brings a card before the scene leaves.
    EXPECT_EQ(WatchUntil("SettingsScene"), 2);
    EXPECT_EQ(Store().Characters().size(), owned + 2);
    EXPECT_EQ(MeadCount(), mead - 1);
    // A won battle is done with and its id forgotten; after a loss the id is kept.
    EXPECT_EQ(SecureStorage::LoadBattleID(), "");
    EXPECT_EQ(Store().Profile()->level, hero.level + 1);
    EXPECT_EQ(CacheDifference(), "");
    EXPECT_FALSE(Logged("End state mismatch"));

    Arrange(QuickWin);
    Enter();
    Tap("startButton");
    // The chosen speed carries over to the next battle.
    EXPECT_EQ(TextOf("speedButton"), "1.5x");
}

TEST_F(BattleJourneyTest, ALossLeavesWoundsWhichATournamentNeitherShowsNorHeals)
{
    const auto lost = Arrange(R"({"outcome": "loss"})");
    Enter();
    const auto fallen = IdOf(Ally(0));
    Tap("startButton");
    WatchUntil("\"Defeat\"");
    // A loss shows no cards between the word "Defeat" and home.
    EXPECT_EQ(WatchUntil("HomeScene"), 0);
    EXPECT_EQ(Store().GetCharacter(fallen)->Stats().currentHP, 0);
    EXPECT_EQ(SecureStorage::LoadBattleID(), lost);
    EXPECT_EQ(CacheDifference(), "");

    Arrange(R"({"type": "Tournament", "outcome": "win", "enemies": 1, "experience": 1})");
    Enter();
    // The character on this tile may have no health left in the store, yet the tournament shows
    // everyone at full health.
    EXPECT_EQ(HPOf(Ally(0)), Ally(0)->GetMaxHP());
    Tap("startButton");
    WatchUntil("HomeScene");
    // Nor does the full health of the tournament find its way back into the store.
    EXPECT_EQ(Store().GetCharacter(fallen)->Stats().currentHP, 0);
    EXPECT_TRUE(SecureStorage::LoadComesFromTournament());
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(BattleJourneyTest, WoundsAreWrittenOnlyToCharactersThatArePlayersStill)
{
    Arrange(R"({"outcome": "loss"})");
    Enter();
    const auto fallen = IdOf(Ally(0));
    const auto gone = IdOf(Ally(1));
    Store().RemoveCharacter(gone); // As if traded away while the battle was open.
    Tap("startButton");
    WatchUntil("HomeScene");

    // Writing back the wounds must not bring the character back. The missing one is logged and the
    // others still get theirs.
    EXPECT_EQ(Store().GetCharacter(gone), nullptr);
    EXPECT_EQ(Store().GetCharacter(fallen)->Stats().currentHP, 0);
    EXPECT_TRUE(Logged(fmt::format("writeBackHP: character {} not found", gone)));
}

TEST_F(BattleJourneyTest, WatchingABattleAgainChangesNothing)
{
    const auto id = Arrange(R"({"outcome": "win", "enemies": 2, "experience": 3, "precomputed": true})");
    const auto watch = [&](const std::string& caption) {
        // The id is saved anew each time, as leaving a won battle clears it.
        SecureStorage::SaveBattleID(id);
        Enter();
        EXPECT_EQ(TextOf("startButton"), caption);
        Tap("startButton");
        // The captives are offered once, and the scene waits for the player's word on them.
        if (caption == "Start")
        {
            WatchUntil("captiveView");
            Tap("captiveView>cancelButton");
        }
        WatchUntil("HomeScene");
        return Cache();
    };

    const auto before = Cache();
    const auto after = watch("Start");
    EXPECT_NE(after, before);
    // The first viewing changes the store; the second must leave every character of its text
    // alike.
    EXPECT_EQ(watch("Replay"), after);
    // Two viewings, two replays: a battle fought in advance is fetched this way even when its
    // button says "Start".
    EXPECT_EQ(Sent("POST /battles/*/replay"), 2);
}

TEST_F(BattleJourneyTest, TheShowcasePlaysEveryEffectAndEndsAsTheBackendSays)
{
    Arrange(R"({"outcome": "showcase", "experience": 1})");
    Enter();
    Tap("startButton");
    // The texts stand in the order of the battle. Each wait begins only after the one before has
    // ended, so a word moved to a later place could have come and gone unseen.
    for (const char* text :
         {"HASTE",     "PHYSICAL WARD",  "MAGICAL WARD", "REACTIVE", "POISON",         "DEATH",        "MISS",
          "CURED",     "STOLEN",         "SWAP",         "ABSORB",   "STAT LOST",      "DRAIN *",      "DISPEL",
          "PROTECTED", "EVADED",         "RANDOM",       "REFLECT",  "SPECIAL EFFECT", "WARD REMOVED", "UPON DEATH",
          "SURVIVED",  "ALL-OUT BATTLE", "BOOST",        "+1 XP"})
    {
        Until(fmt::format("\"{}\"", text));
        // Once it has grown to its full size.
        driver->Wait(RiseSeconds);
        NoteSpilledWords();
    }
    WatchUntil("captiveView");
    EXPECT_THAT(spilled, testing::IsEmpty()) << "each word stays over its own tile";

    EXPECT_FALSE(Logged("End state mismatch"));
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(BattleJourneyTest, AFailedHeaderOrStartLeadsBackWithNothingApplied)
{
    const auto id = Arrange(QuickWin);
    const auto before = Cache();
    // The detail in the body of the failed reply is what the player reads before the scene goes
    // home.
    sandbox.AddFault({.match = "GET /battles/*", .status = 500, .body = R"({"detail": "No field"})"});
    driver->LoadScene("BattleScene");
    Until("\"No field\"");
    EXPECT_NEAR(SecondsUntil("HomeScene"), 3, 0.15);

    Enter();
    sandbox.AddFault({.match = "POST /battles/*/start", .status = 500});
    Tap("startButton");
    EXPECT_NEAR(SecondsUntil("HomeScene"), 1.5, 0.15);
    EXPECT_TRUE(Logged("Battle failed to start"));
    // A failed start leaves the store and the saved id untouched, so the same battle can be
    // entered again, as happens next.
    EXPECT_EQ(Cache(), before);
    EXPECT_EQ(SecureStorage::LoadBattleID(), id);

    Enter();
    Tap("backButton");
    Until("HomeScene");
}

TEST_F(BattleJourneyTest, ASwapReplyAfterTheStartIsStoredButRedrawsNothing)
{
    Arrange(QuickWin);
    Enter();
    // The swap is still waiting for its reply when the battle starts.
    sandbox.AddFault({.match = "POST /formation/brigade/*/swap/*", .hold = true});
    DeployReserveOf(0);
    Tap("startButton");
    driver->Wait(1);
    // Taken while the battle runs, with the reply still held. The comparison below is by identity:
    // the very same object must still stand on the tile, not one built anew.
    const auto fighting = Ally(0);

    sandbox.ReleaseHeld();
    driver->Wait(0.5);
    EXPECT_EQ(Ally(0), fighting);
    WatchUntil("captiveView");
    // The late reply was not thrown away, as the store agrees with the backend about the swap.
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(BattleJourneyTest, AnEnemyOfAnUnknownTypeStaysBlankAndTheBattleGoesOn)
{
    RewriteReply("GET /characters/*", [](auto& reply) { reply["character_data_id"] = "unheard-of"; });
    WinUpToCaptives();

    // An unknown type costs no captive: both beaten enemies still get their tile.
    EXPECT_EQ(driver->Count("captiveTile"), 2);
    EXPECT_TRUE(Logged("The static data lacks the type 'unheard-of'"));
}

TEST_F(BattleJourneyTest, AConversionCannotBeCancelledAndSpendsItsItemEvenInVain)
{
    WinUpToCaptives();
    const int mead = MeadCount();
    // The reply says that the item is spent, by a count lowered by one, but brings no effects, so
    // nobody came over.
    auto reply = fmt::format(R"({{"remaining_count": {}, "effects": null}})", mead - 1);
    sandbox.AddFault({.match = "POST /items/use/*", .hold = true, .rewrite = [reply](auto) { return reply; }});

    Tap("bmButton");
    // The use is still under way, so neither leaving nor a second item may be possible.
    for (const char* button : {"captiveView>cancelButton", "hbButton", "bmButton"})
        EXPECT_FALSE(driver->Find(button).IsInteractable()) << button;
    sandbox.ReleaseHeld();
    // The wait is for the banner and not for the scene, to catch the moment in which the battle is
    // still on screen.
    driver->Until("the banner", [&] { return !Banner().empty(); });
    EXPECT_EQ(Scenes::CurrentName(), "BattleScene") << "the player hears why before the battle leaves";
    EXPECT_EQ(Banner(), "None of the captives came over.");
    EXPECT_EQ(WatchUntil("HomeScene"), 0);
    EXPECT_EQ(MeadCount(), mead - 1);
    // The field must be sent with a null, not left out.
    EXPECT_EQ(sandbox.Requests("POST /items/use/*").at(0).body, R"({"target_familiar_id":null})");
}
} // namespace
} // namespace Vessalin
