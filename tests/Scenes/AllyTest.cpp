/*
 * Plays the ally screen as a player would, with two accounts in one sandbox, and checks the lists,
 * counts and buttons. PlayOn changes the device and starts again at home, so that each device acts
 * as its own account and sees what the other has done. Names reads the rows in the order shown,
 * and the numbers in selectors count those rows from one. The later tests make replies fail or
 * come late.
 */
#include "Scenes/AllyScene/LastLoginText.h"
#include "Support/HomeTest.h"

namespace Vessalin
{
using Texts = std::vector<std::string>;

class AllyTest : public HomeTest
{
protected:
    void OpenAllies() { OpenFromMenu("allyButton", "AllyScene"); }
    Texts Names() { return driver->TextsOf("usernameText"); }

    void PlayOn(const std::string& device)
    {
        SwitchDevice(device);
        StartAtHome();
    }

    void Search(const std::string& text)
    {
        Tap("searchTab");
        Type("inputField", text);
        Tap("searchButton");
    }
};

TEST(LastLoginTextTest, NamesTheLargestWholeUnit)
{
    constexpr double Hour = 3600;
    const auto now = *DateTime::Parse("2030-05-20T12:00:00Z");
    // A login that lies in the future counts as one minute, as does one 30 seconds old. Units are
    // rounded down: 500 hours are 2.98 weeks and give 2.
    const std::vector<std::pair<double, std::string>> cases{
        {-Hour, "1 min(s) ago"},       {30, "1 min(s) ago"},         {Hour - 1, "59 min(s) ago"},
        {Hour, "1 hour(s) ago"},       {24 * Hour, "1 day(s) ago"},  {167 * Hour, "6 day(s) ago"},
        {168 * Hour, "1 week(s) ago"}, {500 * Hour, "2 week(s) ago"}};
    for (const auto& [age, text] : cases)
        EXPECT_EQ(GetLastLoginText(now.AddSeconds(-age), now), text);
    // With no login known, the shortest age is shown.
    EXPECT_EQ(GetLastLoginText(std::nullopt, now), "1 min(s) ago");
}

TEST_F(AllyTest, TwoAccountsInviteAcceptAndPart)
{
    StartAtHome();
    const auto first = Store().Profile()->username;
    PlayOn("second");
    const auto second = Store().Profile()->username;

    OpenAllies();
    Search("guest");
    EXPECT_EQ(Names(), Texts{first});
    Tap("requestButton");
    EXPECT_EQ(Banner(), "Request sent.");
    // The search is made again, so the disabled button comes from the new result and not just from
    // the tap.
    Tap("searchButton");
    EXPECT_FALSE(driver->Find("requestButton").IsInteractable());
    Tap("pendingTab");
    EXPECT_EQ(Names(), (Texts{"Vesper", first}));
    Tap("allyRow#2>cancelButton");
    EXPECT_EQ(Names(), Texts{"Vesper"});
    // The request was cancelled above, so it is sent once more for the other account to accept.
    Search(first);
    Tap("requestButton");

    PlayOn("");
    Open("boardButton", "BoardScene");
    EXPECT_EQ(TextOf("boardRow#1>usernameText"), second);
    GoHome();
    OpenAllies();
    Tap("requestsTab");
    EXPECT_EQ(Names(), (Texts{"Ravenna", "Kestrel", second}));
    // The lower row goes first: rejecting row 1 before it would move the others up and leave no
    // row 3.
    Tap("acceptButton#3");
    Tap("rejectButton#1");
    EXPECT_EQ(Names(), Texts{"Kestrel"});
    // Three allies from the start and the one just accepted.
    EXPECT_EQ(TextOf("allyCount"), "Allies 4 / 20");

    PlayOn("second");
    OpenAllies();
    Search(first);
    // Someone who is an ally already is no longer found by the search.
    EXPECT_EQ(Names(), Texts{});
    Tap("allyListTab");
    EXPECT_EQ(Names(), (Texts{"Thornwick", "SerCalloway", "Mirelle", first}));
    Tap("removeButton#4");
    EXPECT_EQ(Names(), (Texts{"Thornwick", "SerCalloway", "Mirelle"}));
    EXPECT_EQ(TextOf("allyCount"), "Allies 3 / 20");
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(AllyTest, FailuresKeepTheListsAndTheButtons)
{
    StartAtHome();
    OpenAllies();
    sandbox.AddFault({.match = "GET /profile/*", .status = 500});
    // This fault stays for the rest of the test, so the count below can only be the one loaded
    // before it.
    sandbox.AddFault({.match = "GET /social/ally/list", .status = 500, .times = Sandbox::Fault::Always});
    Tap("pendingTab");
    // Without a profile the row still appears, under a general name, and its cancel button works.
    EXPECT_EQ(Names(), Texts{"A traveller"});
    Tap("allyRow>cancelButton");
    EXPECT_EQ(Names(), Texts{});
    EXPECT_EQ(TextOf("allyCount"), "Allies 3 / 20");

    // Unescaped, the & would start another parameter and the # would cut off the query.
    Search("a &#");
    EXPECT_EQ(sandbox.Requests("GET /social/users/search").back().target, "/social/users/search?query=a%20%26%23");
    Search("iron");
    // The refusal comes with status 200, so the screen has to read the body to notice it and show
    // its message.
    sandbox.AddFault(
        {.match = "POST /social/ally/invite", .status = 200, .body = R"({"success": false, "message": "No room"})"});
    Tap("requestButton");
    EXPECT_EQ(Banner(), "No room");
}

TEST_F(AllyTest, OverlappingRebuildsDoubleNoRow)
{
    StartAtHome();
    OpenAllies();
    // With a profile reply held back, the rebuild after the removal is overtaken by the one for
    // the pending tab. Once released, it must not add its rows to the newer list.
    sandbox.AddFault({.match = "GET /profile/*", .hold = true});
    Tap("removeButton#1");
    Tap("pendingTab");
    sandbox.ReleaseHeld();
    driver->Settle();
    EXPECT_EQ(Sent("GET /profile/*"), 4);
    EXPECT_EQ(Names(), Texts{"Vesper"});
}
} // namespace Vessalin
