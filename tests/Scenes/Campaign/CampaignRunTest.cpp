/*
 * Puts a running campaign under strain: failing or odd replies, scenes left while a request is
 * open, duplicate rewards, a brigade that cannot be drawn and a very large map. Most tests embark
 * first, then set a fault in the sandbox or change the data behind the screen, and finally check
 * that the map still takes taps and that the cache agrees with the backend. A fault has to be
 * added before the tap or scene load whose request it should meet.
 */
#include "DataManager/SecureStorage.h"
#include "DataManager/VessalinEventManager.h"
#include "Scenes/Campaign/CampaignTest.h"
#include "Scenes/CampaignScene/CampaignController.h"
#include "Scenes/CampaignScene/CampaignRewardService.h"
#include "Scenes/CampaignScene/Map/MinimapManager.h"
#include "Scenes/WorldMaps/RestorePoint.h"
#include "sandbox/model/Campaigns.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;
using CampaignRunTest = CampaignTest;

// The asterisk stands for any campaign, so one route serves for faults and for counting requests.
constexpr auto MoveRoute = "POST /campaigns/*/move";

TEST_F(CampaignRunTest, OnlyACampaignThatTheBackendDeniesIsGivenUp)
{
    Embark("millers-road");
    GoHome();
    for (const char* route : {"GET /campaigns/millers-road", "GET /campaigns/millers-road/progress"})
    {
        // The fault has no end, so retries cannot get past it; it must be cleared before the next
        // route is tried. The campaign is kept for resuming after a server error.
        sandbox.AddFault({.match = route, .status = 500, .times = Sandbox::Fault::Always});
        Open("adventureButton", "CampaignScene");
        driver->Wait(4);
        GoHome();
        sandbox.ClearFaults();
        EXPECT_EQ(TextOf("adventureButton"), "Resume") << route;
    }

    // A single 404 on the progress is not yet a denial, because the next request succeeds and the
    // map opens.
    sandbox.AddFault({.match = "GET /campaigns/*/progress", .status = 404});
    Tap("adventureButton");
    UntilMap();

    // The first has been given up on another device, and the second never was.
    AskAsPlayer("POST", "/campaigns/millers-road/withdraw");
    for (const char* id : {"millers-road", "nowhere"})
    {
        // Writes the id straight into storage, so the scene starts from a campaign that the
        // backend does not have the player on.
        SecureStorage::SaveCurrentCampaignID(id);
        driver->LoadScene("CampaignScene");
        Until("HomeScene");
        EXPECT_EQ(TextOf("adventureButton"), "Adventure") << id;
    }
}

TEST_F(CampaignRunTest, AMapThatCannotBeLoadedSaysSoAndLoadsWhenAskedAgain)
{
    Embark("rookfield");
    GoHome();
    // The progress is asked for a second time before the load gives up.
    for (const auto& [route, times] :
         {std::pair{"GET /campaigns/rookfield", 1}, std::pair{"GET /campaigns/rookfield/progress", 2}})
    {
        // The number of failures matches the attempts made: one for the campaign, two for its
        // progress. With fewer for the progress, the second attempt would succeed and no retry
        // button would appear.
        sandbox.AddFault(
            {.match = route, .status = 503, .body = R"({"detail": "The road is washed out"})", .times = times});
        Tap("adventureButton");
        Until("retryButton");
        EXPECT_EQ(Banner(), "The road is washed out") << route;
        EXPECT_FALSE(Shows("loadingOverlay")) << route;
        EXPECT_FALSE(driver->Find("goButton").IsInteractable()) << route;

        Tap("retryButton");
        UntilMap();
        EXPECT_FALSE(Shows("retryButton")) << route;
        EXPECT_TRUE(driver->Find("goButton").IsInteractable()) << route;
        GoHome();
    }
}

TEST_F(CampaignRunTest, LeavingAtTheLastNodeLosesNoRewardAndTheNextEntryEndsTheCampaign)
{
    Embark("millers-road");
    // Moves the player in the sandbox's own data, which spares the walk; the scene is loaded again
    // below so that the client learns of it.
    sandbox.WithWorld([](Sandbox::World& world) {
        (*Sandbox::Campaigns::Active(world, Store().User()->id))["current_node_id"] = "node-4-1";
    });
    driver->LoadScene("CampaignScene");
    UntilMap();
    // Holds back the reply to the move until the map has been left, so its rewards arrive with no
    // campaign scene to receive them.
    sandbox.AddFault({.match = MoveRoute, .hold = true});
    Tap("goButton");
    GoHome();
    sandbox.ReleaseHeld();
    // The held request must be finished before the comparison, or the cache would be checked too
    // early.
    driver->Until("the reply", [this] { return sandbox.HeldCount() == 0; });
    EXPECT_EQ(CacheDifference(), "");

    // Entering again finds the campaign at its end, so the preparation of the next zone opens
    // instead of the map.
    Tap("adventureButton");
    Until("adventurePrep");
    EXPECT_EQ(TextOf("adventurePrep>titleText"), "Rookfield");
    EXPECT_FALSE(Store().IsCharacterInCampaign(SecureStorage::LoadHeroID()));
    Tap("adventurePrep>closeButton");
    Tap("areaButton");
    EXPECT_EQ(TextOf("zoneDropdown"), "Miller's Road (Completed)");
}

TEST_F(CampaignRunTest, OddMoveRepliesLeaveAMapThatWorks)
{
    Embark("rookfield");
    const auto reply = [this](const char* body) {
        sandbox.AddFault({.match = MoveRoute, .status = 200, .body = body});
    };
    // None of these bodies says where the player now is, so the move must not count and no energy
    // may be taken.
    for (const char* empty : {"", "null", "{}"})
    {
        reply(empty);
        Tap("goButton");
        EXPECT_EQ(TextOf("energyText"), "30/30") << empty;
    }
    // Two failures for two taps: the go button's only goes to the log, while the tap on a node
    // shows its message in the banner.
    sandbox.AddFault({.match = MoveRoute, .status = 400, .body = R"({"detail": "The bridge is down"})", .times = 2});
    Tap("goButton");
    EXPECT_TRUE(Banner().empty() && Logged("The bridge is down") && !Logged("Unhandled failure"));
    WalkTo("Reward");
    EXPECT_EQ(Banner(), "The bridge is down");

    // The current node is unknown here, but the reply still offers node-1-0, so the next tap on
    // the go button has somewhere to go.
    reply(R"({"current_node_id": "nowhere", "available_moves": [{"node_id": "node-1-0"}]})");
    Tap("goButton");
    reply(R"({"current_node_id": "node-1-0", "available_moves": [{"node_id": "node-2-0"}]})");
    Tap("goButton");
    // A null list of moves means no way on, and null rewards mean no popup; neither may stop the
    // walk itself.
    reply(R"({"current_node_id": "node-2-0", "node_type": "Reward", "available_moves": null, "rewards": null})");
    Tap("goButton");
    driver->Wait(1.5);
    EXPECT_FALSE(Shows("reachableNode") || Shows("itemView") || driver->Find("goButton").IsInteractable());

    // Reads the ring's colour by the node's place on the map, counted from 1.
    const auto ringOf = [this](int node) {
        return driver->Find(fmt::format("mapNode#{}>ring", node)).Get<Color>("color");
    };
    EXPECT_EQ(ringOf(2), ringOf(1)) << "the node just walked is drawn like the start";
    EXPECT_NE(ringOf(2), ringOf(3));
}

TEST_F(CampaignRunTest, ABrigadeThatCannotBeDrawnLeavesTheRestOfTheMapWorking)
{
    Embark("rookfield");
    // Puts two members on one slot in each brigade that has two, without knowing which of them the
    // map will draw.
    for (const auto& [id, brigade] : Store().Brigades())
        if (brigade->assignments.size() >= 2)
            brigade->assignments[1].slot = brigade->assignments[0].slot;
    driver->LoadScene("CampaignScene");
    UntilMap();
    EXPECT_TRUE(Logged("is not unique"));
    EXPECT_FALSE(Logged("Unhandled failure"));
    EXPECT_TRUE(driver->Find("goButton").IsInteractable());
    EXPECT_EQ(TextOf("energyText"), "30/30");
}

TEST_F(CampaignRunTest, AnUnownedItemListedTwiceIsBookedOnce)
{
    Embark("millers-road");
    // Sets the backend's counts to what the rewards below will add up to, since they are handed to
    // the client alone: coffers 2 + 3 = 5, and tonics 50 + 1 = 51.
    AskAsPlayer("POST", "/control/set-item", R"({"type": "Coffer", "count": 5})");
    AskAsPlayer("POST", "/control/set-item", R"({"type": "Trail Tonic", "count": 51})");
    const auto* coffer = UserDataManager::COFFER_ITEM_DATA_ID;
    CampaignRewardService::Instance()->HandleRewards(
        {{"", coffer, 2}, {"", "", 1}, {"", "trail-tonic", 1}, {"", "war-horn", -4}, {"", coffer, 3}});
    // Five entries give three popups; the war-horn with its negative count is among those left
    // out. The second coffer entry goes on from the first, from 2 to 5.
    EXPECT_THAT(TakeRewards(3), ElementsAre("Coffer 0 2", "Trail Tonic 50 51", "Coffer 2 5"));
    EXPECT_EQ(TextOf("cofferText"), "5");
    // The coffer is new to the player and has to be fetched, but only for its first entry.
    EXPECT_EQ(Sent("GET /items/from-data/*"), 1);
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(CampaignRunTest, ALargeMapMakesAndMovesOnlyWhatLiesNearAndItsMinimapFindsThePlayer)
{
    Embark(Sandbox::Content::LongMarch);
    const auto nodes = driver->Find("nodeContainer").Children();
    // The start, the two rows shown after it, and the row that their lines lead to.
    ASSERT_EQ(nodes.size(), 10);
    // Three of the ten children are made without being shown yet.
    EXPECT_EQ(driver->Count("mapNode"), 7);
    EXPECT_FALSE(MinimapManager::Instance()) << "made when first shown";
    const auto near = nodes.front().Position();
    const auto far = nodes.back().Position();
    // Time passes so that the nodes near the player can drift; the one furthest away must keep its
    // position exactly.
    driver->Wait(0.3);
    EXPECT_NE(nodes.front().Position(), near);
    EXPECT_EQ(nodes.back().Position(), far);

    Tap("mapButton");
    EXPECT_EQ(driver->Count("minimapNode"), 200);
    const auto view = driver->Find("minimap>scrollRect");
    // The icon's distance from the middle of the view is less than half the view's height, so the
    // player is in sight without scrolling.
    EXPECT_LT(std::abs(driver->Find("playerIcon").PositionIn(view).y), view.Size().y / 2);
    Tap("minimap>closeButton");

    // Entered again further on, the map makes the rows behind the player too, and still draws in the campaign's
    // order, the later node in front.
    for (int move = 0; move < 2; ++move)
    {
        Tap("goButton");
        driver->Wait(1.5);
    }
    driver->LoadScene("CampaignScene");
    UntilMap();
    constexpr float gridStep = 224; // the map's spacing
    std::vector<std::pair<int, int>> cells;
    // Rows come first in each pair and columns second, so sorted cells mean row by row. Rounding
    // to whole steps hides the drift: a y of 450 is 2.01 steps and still counts as row 2.
    for (const auto& node : driver->Find("nodeContainer").Children())
        cells.emplace_back(std::lround(node.Position().y / gridStep), std::lround(node.Position().x / gridStep));
    EXPECT_EQ(cells.size(), 16);
    EXPECT_TRUE(std::ranges::is_sorted(cells));
    EXPECT_EQ(driver->Count("mapNode"), 11);

    // It is no zone of the world, which is told once however often its map opens.
    driver->LoadScene("HomeScene");
    Tap("adventureButton");
    UntilMap();
    // The map has been opened three times by now, but the line may appear only once.
    EXPECT_EQ(LinesLogged("No region found for campaign").size(), 1);
}

TEST_F(CampaignRunTest, ARaidIsAnnouncedWithTheBossesOfBothLists)
{
    Embark("millers-road");
    EXPECT_FALSE(driver->Find("eventButton").IsInteractable());
    VessalinEventManager::Instance()->currentVessalinEvent =
        *FromJson<VessalinEvent>(R"({"name": "Wyrmfall", "event_type": "RAID", "end_date": "2031-03-09T17:05:00Z"})");
    // The same body answers both raid lists. In each, only the boss with an end still to come
    // counts, so the banner says 2 and not 4.
    sandbox.AddFault({.match = "GET /raids/*",
                      .status = 200,
                      .body = R"([{"current_hp": 5, "end": "2999-01-01T00:00:00Z"}, {"current_hp": 5}])",
                      .times = 2});
    CampaignController::Instance()->ShowEvent();
    driver->Settle();
    EXPECT_EQ(Banner(), "Wyrmfall: 2 raid boss(es) available. Ends 03/09 17:05.");
}

TEST_F(CampaignRunTest, WithoutACareerTheSelectionReopensOnTheLastChoice)
{
    StartAtHome();
    // Loads the selection with the given text as its stored choice. The career request fails each
    // time, so the choice can come only from that text or from the defaults.
    const auto reopen = [this](const std::string& stored) {
        Preferences::SetString(SecureStorage::CampaignRestorePointKey, stored);
        sandbox.AddFault({.match = "GET /campaigns/career", .status = 500});
        driver->LoadScene("CampaignSelectScene");
        driver->Wait(4);
    };
    // Text that cannot be parsed gives the default region instead of an error.
    reopen("{broken");
    EXPECT_EQ(RestorePoint::Load().regionId, "harrow-vale");
    // The campaign is unknown, but the region is still good and must be used.
    reopen(R"({"regionId": "cinder-reach", "campaignId": "gone"})");
    Tap("marker");
    EXPECT_EQ(TextOf("regionNameText"), "Cinder Reach");
    GoHome();

    // These brigades exist only in the client's store, which makes the backend refuse the start
    // below.
    for (const char* id : {"second", "third"})
        Store().AddOrUpdateBrigade(std::make_shared<Brigade>(Brigade{.id = id}));
    reopen(R"({"campaignId": "cairn-stair", "brigadeId": "third"})");
    EXPECT_EQ(TextOf("adventurePrep>titleText") + ", " + TextOf("brigadeDropdown"), "Cairn Stair, Brigade 2");
    Tap("adventurePrep>startButton");
    EXPECT_EQ(SecureStorage::LoadCurrentCampaignID(), "") << "the backend knows no such brigade";
    EXPECT_FALSE(Store().IsBrigadeInCampaign("third"));
    // The brigade chosen in the preparation carries over to the formation scene, although the
    // start with it failed.
    Open("bandButton", "FormationScene");
    EXPECT_EQ(SecureStorage::LoadCurrentBrigadeID(), "third");
    Open("backButton", "CampaignSelectScene");
}
} // namespace
} // namespace Vessalin
