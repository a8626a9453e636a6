/*
 * Checks the login calendars: claiming a day, the next day opening as the sandbox clock moves on,
 * and odd or failed answers from the backend. Scenes are loaded directly, and loaded again
 * whenever a new answer is to be shown.
 */
#include "Support/HomeTest.h"

namespace Vessalin
{
using LoginBonusTest = HomeTest;
using Texts = std::vector<std::string>;

TEST_F(LoginBonusTest, AClaimKeepsItsCalendarOnScreen)
{
    StartAtHome();
    driver->LoadScene("LoginBonusScene");
    Tap("loginBonusSelector");
    Tap("option#2");
    UntilGone("option");
    const auto calendar = TextOf("loginBonusSelector");
    Tap("claimButton#1");
    EXPECT_EQ(Banner(), "Login Bonus claimed successfully! You can get it in your wagon.");
    // Taps the same day once more; the single request counted below shows that it is not claimed
    // twice.
    driver->Tap("claimButton#1");
    Until("'Claimed'");
    EXPECT_EQ(Sent("POST /login-rewards/claim/*/1"), 1);
    EXPECT_EQ(TextOf("loginBonusSelector"), calendar);
    EXPECT_EQ(TextOf("claimButton#2"), "Locked");

    // 86400 seconds are one day, which turns day 2 from Locked into Claim.
    sandbox.Ask("POST", "/control/advance-clock", R"({"seconds": 86400})");
    driver->LoadScene("LoginBonusScene");
    EXPECT_EQ(TextOf("claimButton#2"), "Claim");
}

TEST_F(LoginBonusTest, OddAndFailedLoadsLeaveTheWayHome)
{
    StartAtHome();
    // The days come as 3, 1, null, 2: the null is dropped and the rest sorted. State 9 shows as
    // Locked, a missing state as Claim.
    sandbox.AddFault({.match = "GET /login-rewards/", .status = 200, .body = R"({"campaigns": [{"id": "c", "rewards": [
        {"day": 3, "state": 9}, {"day": 1, "state": "Claimed", "item_id": "unknown"}, null, {"day": 2}]}]})"});
    driver->LoadScene("LoginBonusScene");
    EXPECT_EQ(driver->TextsOf("dayText"), (Texts{"Day 1", "Day 2", "Day 3"}));
    EXPECT_EQ(driver->TextsOf("claimButton"), (Texts{"Claimed", "Claim", "Locked"}));
    Tap("claimButton#2");
    EXPECT_EQ(Banner(), "Calendar not found");

    sandbox.AddFault({.match = "GET /login-rewards/", .status = 500});
    driver->LoadScene("LoginBonusScene");
    EXPECT_TRUE(Shows("emptyText"));
    GoHome();
}
} // namespace Vessalin
