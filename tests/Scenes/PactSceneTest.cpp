/*
 * Plays the summoning screen with a chosen number of tickets, which the fixture sets on the
 * backend before the game starts at home. The tests follow a free pull, a pull of ten and a pull
 * abandoned halfway, and compare the store with the backend after each.
 */
#include "DataManager/StaticDataManager.h"
#include "Support/HomeTest.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
class PactSceneTest : public HomeTest
{
protected:
    void OpenPactsWith(const std::string& ticket, int count)
    {
        Boot();
        // Doubled braces are literal ones to fmt, which leaves {"type":"Pact Ticket","count":0}
        // for the first test.
        AskAsPlayer("POST", "/control/set-item", fmt::format(R"({{"type":"{}","count":{}}})", ticket, count));
        StartAtHome();
        Open("forgePactButton", "PactScene");
    }
};

TEST_F(PactSceneTest, AFreePullIsOfferedOnceADay)
{
    OpenPactsWith("Pact Ticket", 0);
    // With no tickets owned, the one pull available is the free one.
    EXPECT_EQ(TextOf("availableText"), "Available: 1");
    EXPECT_EQ(driver->TextsOf("costText"), std::vector<std::string>{"5"});
    const auto owned = Store().Characters().size();

    Tap("pactBanner#1");
    EXPECT_EQ(driver->Count("carouselItem"), 12);
    EXPECT_FALSE(Shows("button10"));
    Tap("'free pull'");
    Tap("okButton");
    EXPECT_EQ(Store().Characters().size(), owned + 1);
    EXPECT_EQ(Sent("GET /items/from-data/*"), 0);
    EXPECT_EQ(CacheDifference(), "");

    EXPECT_EQ(TextOf("availableText"), "Available: 0");
    Tap("pactBanner#1");
    EXPECT_FALSE(Shows("button1"));
}

TEST_F(PactSceneTest, ATenPullWithTheLastTicketsShowsTheRarestLast)
{
    OpenPactsWith("Royal Pact Ticket", 10);
    // The refused pull must cost nothing, or the ten tickets would not suffice for the second
    // attempt.
    sandbox.AddFault({.match = "POST /summon/*", .status = 400});
    Tap("'Royal Pact'");
    Tap("button10");
    EXPECT_EQ(CacheDifference(), "");

    Tap("'Royal Pact'");
    Tap("button10");
    std::vector<Rarity> shown;
    while (shown.size() < 10)
    {
        Tap("summonReveal");
        Until("characterNameText");
        shown.push_back(StaticDataManager::Instance()->GetCharacter(TextOf("characterNameText"))->rarity);
        Tap("okButton");
    }
    // Sorting accepts equal neighbours, so the next check adds that the ten are not all of one
    // rarity.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_LT(shown.front(), shown.back());
    EXPECT_EQ(CacheDifference(), "");
    Tap("'Royal Pact'");
    EXPECT_EQ(TextOf("inventoryText"), "0");
}

TEST_F(PactSceneTest, LeavingDuringAPullLosesNothing)
{
    OpenPactsWith("Royal Pact Ticket", 12);
    sandbox.AddFault({.match = "POST /summon/*", .hold = true});
    Tap("'Royal Pact'");
    Tap("button10");
    // The scene is left while the answer is held back, and the result must still reach the store.
    driver->LoadScene("HomeScene");
    sandbox.ReleaseHeld();
    EXPECT_EQ(CacheDifference(), "");
}
} // namespace
} // namespace Vessalin
