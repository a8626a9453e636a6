/*
 * Opens five screens in turn with a brigade that has two characters in one slot, and checks that
 * each logs the problem, draws no tiles and stays usable. A table holds the steps for each screen,
 * and one loop runs them all. Four screens get the damage through the local store, the tournament
 * through a rewritten reply. The order of the table matters, because the tournament case continues
 * the campaign that the case before it began.
 */
#include "DataManager/SecureStorage.h"
#include "Scenes/Campaign/CampaignTest.h"
#include "Scenes/Formation/BrigadeView.h"

#include <nlohmann/json.hpp>

namespace Vessalin
{
namespace
{
/// Every screen that draws a brigade, given one whose slots repeat: its drawing stays empty, and the screen
/// still takes taps and lets the player go.
class DamagedBrigadeTest : public CampaignTest
{
protected:
    // One row of the table. The loop calls open, checks view and usable, then calls leave and
    // waits for left.
    struct Screen
    {
        const char* name;
        // Starts the game, brings in the damage and returns once the screen is on its way.
        std::function<void()> open;
        /// The view that shows the damaged brigade.
        const char* view;
        /// A button that must still work.
        const char* usable;
        std::function<void()> leave;
        // What must appear after leaving: the scene the player should land in.
        const char* left;
    };

    /// Two characters in one slot.
    static void Damage(nlohmann::ordered_json& brigade)
    {
        // Works on the backend's JSON, for brigades that never pass through the store. It needs at
        // least two assignments.
        brigade["assignments"][1]["slot"] = brigade["assignments"][0]["slot"];
    }

    // Damages the brigades in memory. Call it after StartAtHome, when the store is filled, and
    // before opening the screen that reads them. A brigade with fewer than two assignments makes
    // at() throw.
    static void DamageStoredBrigades()
    {
        for (const auto& [id, brigade] : Store().Brigades())
            brigade->assignments.at(1).slot = brigade->assignments.at(0).slot;
    }

    // The number of slots the view really drew; a brigade refused as a whole gives 0, not one tile
    // fewer.
    std::size_t TilesOf(const std::string& view)
    {
        return driver->Find(view).Carried<BrigadeView>()->GetSlots().size();
    }
};

TEST_F(DamagedBrigadeTest, EveryViewOfABrigadeEndsItsLoadWithoutADrawingAndKeepsItsWayOut)
{
    const std::vector<Screen> screens{
        {"the adventure's preparation",
         [this] {
             StartAtHome();
             DamageStoredBrigades();
             Tap("adventureButton");
             Until("adventurePrep");
         },
         "adventurePrep>brigadeView", "adventurePrep>startButton",
         [this] {
             Tap("adventurePrep>closeButton");
             GoHome();
         },
         "HomeScene"},
        {"the profile",
         [this] {
             StartAtHome();
             DamageStoredBrigades();
             Open("usernameButton", "ProfileScene");
         },
         "profileBrigadeView>brigadeView", "switchButton", [this] { GoHome(); }, "HomeScene"},
        {"the campaign's brigade panel",
         [this] {
             StartAtHome();
             AskAsPlayer("POST", "/control/campaign", R"({"id": "millers-road"})");
             DamageStoredBrigades();
             Tap("adventureButton");
             UntilMap();
         },
         "brigadePanel>brigadeView", "goButton", [this] { GoHome(); }, "HomeScene"},
        {"the tournament's opponents",
         [this] {
             // On the campaign that the case before began.
             StartAtHome();
             Tap("adventureButton");
             UntilMap();
             // Opponents come from the backend, so their brigades are damaged on the way in: the
             // body is parsed, changed and written back before the game sees it.
             sandbox.AddFault({.match = "GET /tournament/opponents", .rewrite = [](std::string body) {
                                   auto reply = nlohmann::ordered_json::parse(body);
                                   for (auto& opponent : reply["opponents"])
                                       Damage(opponent["brigade"]);
                                   return reply.dump();
                               }});
             Tap("battleButton");
             Until("opponentCard");
         },
         "opponentCard#1>brigadeView", "standardButton", [this] { Tap("tournamentPanel>closeButton"); },
         "CampaignScene"},
        {"the battle",
         [this] {
             StartAtHome();
             // The battle scene is loaded directly, so the battle's ID and the scene to return to
             // must be saved first; the back button then leads to HomeScene.
             SecureStorage::SaveBattleID(AskAsPlayer("POST", "/control/battle", "{}")["id"].AsString());
             SecureStorage::SavePreviousScene("HomeScene");
             DamageStoredBrigades();
             driver->LoadScene("BattleScene");
             // The scene is loaded before the battle is ready. Waiting for a button that takes
             // taps keeps the checks from running too early.
             driver->Until("the start button", [this] { return driver->Find("startButton").IsInteractable(); });
             driver->Dismiss("storyBox");
         },
         "playerView", "startButton", [this] { Tap("backButton"); }, "HomeScene"},
    };
    for (const auto& screen : screens)
    {
        SCOPED_TRACE(screen.name);
        // The log keeps growing over the cases, so each case compares with the counts from before
        // it opened its screen.
        const auto logged = LinesLogged("is not unique").size();
        const auto escaped = LinesLogged("Unhandled failure").size();
        screen.open();
        // Lets pending loads end; a late failure would otherwise be missed by the counts below.
        driver->Settle();
        EXPECT_GT(LinesLogged("is not unique").size(), logged);
        // The error must be caught and logged by the screen's own load, not reach the last
        // handler.
        EXPECT_EQ(LinesLogged("Unhandled failure").size(), escaped);
        EXPECT_EQ(TilesOf(screen.view), 0U);
        EXPECT_TRUE(driver->Find(screen.usable).IsInteractable());
        screen.leave();
        Until(screen.left);
    }
}
} // namespace
} // namespace Vessalin
