/*
 * Covers claiming deliveries from the wagon, one by one and all at once, and how claims behave
 * under repetition, refusal, failed reloads and a change of scene. OpenLoadedWagon puts five
 * deliveries straight into the sandbox's world before the scene opens, so rows and totals are
 * known in advance. Most checks end in CacheDifference, which shows whether the client booked just
 * what the backend did.
 */
#include "Scenes/Wagon/WagonEntryPrefab.h"
#include "Support/TradeTest.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Deliveries.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;

class WagonTest : public TradeTest
{
protected:
    /// A character, two lots of an owned item and two of one that the player lacks.
    void OpenLoadedWagon()
    {
        Boot();
        AskAsPlayer("POST", "/control/set-item", R"({"type":"War Horn","count":0})");
        Arrive();
        // The labels "0 to 2" and the total of 7 rest on the player starting without this item.
        ASSERT_FALSE(Store().GetItemByDataId("war-horn"));
        // Sending order differs from expiry on purpose: the character is sent third but expires
        // first. Both tonics share one time and are expected to keep the order in which they were
        // sent.
        sandbox.WithWorld([id = Store().User()->id](Sandbox::World& world) {
            using namespace Sandbox::Deliveries;
            SendItem(world, id, "Trail Tonic", 3, "Gift")["expires_at"] = "2099-05-03T14:05:00Z";
            SendItem(world, id, "Trail Tonic", 4, "Gift")["expires_at"] = "2099-05-03T14:05:00Z";
            SendCharacter(world, id, Sandbox::Characters::Grant(world, "", "Frost Bear"), "Gift")["expires_at"] =
                "2099-05-03T00:30:00Z";
            SendItem(world, id, "War Horn", 2, "Gift")["expires_at"] = "2099-06-01T08:00:00Z";
            SendItem(world, id, "War Horn", 5, "Gift")["expires_at"] = "2099-06-01T09:00:00Z";
        });
        Open("wagonButton", "WagonScene");
        driver->Settle();
    }

    std::string Counts() { return TextOf("oldCountLabel") + " to " + TextOf("newCountLabel"); }
};

TEST_F(WagonTest, RewardsAreListedByExpiryAndClaimedOneByOne)
{
    OpenLoadedWagon();
    EXPECT_THAT(driver->TextsOf("amountText"), ElementsAre("x1", "x3", "x4", "x2", "x5"));
    // Times use a twelve-hour clock, so 00:30 reads 12:30 and 14:05 reads 02:05. Row numbers count
    // from 1.
    EXPECT_EQ(TextOf("dateText#1") + ", " + TextOf("dateText#2"), "05/03 12:30, 05/03 02:05");

    // Claims go from the bottom up, because a claimed row leaves the list and those below it move
    // up. Rows 2 and 1 thus keep their numbers until their turn.
    Tap("claimButton#4");
    EXPECT_EQ(Counts(), "0 to 2");
    Tap("okButton");
    Tap("claimButton#2");
    EXPECT_EQ(Counts(), "50 to 53");
    Tap("okButton");
    Tap("claimButton#1");
    Tap("okButton");
    EXPECT_EQ(Owned("frost-bear").size(), 1U);
    EXPECT_THAT(driver->TextsOf("amountText"), ElementsAre("x4", "x5"));
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(WagonTest, AClaimedRowBooksItsRewardOnceAndCannotBeClaimedAgain)
{
    OpenLoadedWagon();
    Tap("claimButton#2");
    ASSERT_TRUE(Shows("okButton"));
    EXPECT_FALSE(driver->CanReach("claimButton#2"));
    EXPECT_FALSE(driver->CanReach("claimAllButton"));
    EXPECT_FALSE(driver->Find("claimButton#2").IsInteractable());

    // The row hands its reward over with its first claim, whatever calls it again.
    const auto row = SceneObject::Share(driver->Find("wagonRow#2").Carried<WagonEntryPrefab>());
    // This call bypasses the disabled button. It has to end at once, without a second request or a
    // second result to confirm.
    const auto again = row->Claim();
    EXPECT_FALSE(again.IsRunning());
    Tap("okButton");
    EXPECT_FALSE(Shows("okButton"));
    EXPECT_EQ(CountOf("trail-tonic"), 53);
    EXPECT_EQ(Sent("POST /wagon/*"), 1);
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(WagonTest, ClaimAllBooksEachRewardOnceEvenWhenTheReloadFails)
{
    OpenLoadedWagon();
    // Only the reload fails, while the claim itself goes through. The totals are 50 + 3 + 4 tonics
    // and 0 + 2 + 5 horns.
    sandbox.AddFault({.match = "GET /wagon", .status = 500});
    ClaimAll(5);
    EXPECT_EQ(CountOf("trail-tonic"), 57);
    EXPECT_EQ(CountOf("war-horn"), 7);

    // The backend has nothing left to give, so the second request is sent but neither shows a
    // result nor changes the store.
    Tap("claimAllButton");
    EXPECT_EQ(Sent("POST /wagon/claim"), 2);
    EXPECT_FALSE(Shows("okButton"));
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(WagonTest, ARefusalChangesNothingAndAClaimOutlastsTheScene)
{
    OpenLoadedWagon();
    for (const auto* button : {"claimButton#2", "claimAllButton"})
    {
        // The refusal comes with status 200, so the client has to heed the success field. Each
        // round adds its own fault, as one is spent per request.
        sandbox.AddFault({.match = "POST /wagon/*", .status = 200, .body = R"({"success":false,"message":"Not now"})"});
        Tap(button);
        EXPECT_EQ(Banner(), "Not now");
        EXPECT_EQ(driver->Count("wagonRow"), 5);
        EXPECT_EQ(CacheDifference(), "");
    }

    sandbox.AddFault({.match = "POST /wagon/claim", .hold = true});
    Tap("claimAllButton");
    driver->LoadScene("HomeScene");
    sandbox.ReleaseHeld();
    // CacheDifference settles the client first, so the released reply has been dealt with by the
    // time the horns are counted.
    EXPECT_EQ(CacheDifference(), "");
    EXPECT_EQ(CountOf("war-horn"), 7);
    EXPECT_FALSE(Shows("okButton"));
}

TEST_F(WagonTest, ARowWhoseRewardIsUnknownStaysBlankAndCanBeClaimed)
{
    // Has to be in place before the wagon opens, because the rows look up their items then. The
    // first item row, number 2, gets the answer with the unknown id.
    sandbox.AddFault({.match = "GET /items/*", .status = 200, .body = R"({"id":"a","item_data_id":"gone","count":1})"});
    OpenLoadedWagon();
    EXPECT_EQ(TextOf("wagonRow#2"), "");
    Tap("wagonRow#2>claimButton");
    EXPECT_EQ(driver->Count("wagonRow"), 4);
    // The row goes, yet nothing is added to the tonics, since it never learnt what it held.
    EXPECT_EQ(CountOf("trail-tonic"), 50);
}
} // namespace
} // namespace Vessalin
