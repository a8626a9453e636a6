/*
 * Follows messages from the badges on the home screen to the two scenes that list them, and checks
 * what happens when one is opened or its link is tapped. Broadcasts appear in InfoScene and the
 * others in BoardScene, from the same notifications request. Links and actions are mostly judged
 * by the lines they log. The last test feeds the link handler directly, without the game.
 */
#include "Scenes/InfoScene/BroadcastActionHandler.h"
#include "Support/HomeTest.h"

namespace Vessalin
{
using InboxTest = HomeTest;
using Texts = std::vector<std::string>;

TEST_F(InboxTest, ReadingAnswersLinksAndLowersTheBadges)
{
    StartAtHome();
    EXPECT_EQ(TextOf("infoNotification"), "3");
    EXPECT_EQ(TextOf("boardNotification"), "5");

    Open("infoButton", "InfoScene");
    Tap("moreButton#1");
    EXPECT_TRUE(TextOf("bodyText").starts_with("The Lantern Fair"));
    // The number in the link picks the action by position, from 0. Checking that the other line is
    // still missing shows that only the chosen one ran.
    driver->TapLink("bodyText", "action:1");
    EXPECT_TRUE(Logged("Open shop: fair-stalls"));
    EXPECT_FALSE(Logged("Open event: "));
    driver->TapLink("bodyText", "action:0");
    EXPECT_TRUE(Logged("Open event: lantern-fair"));
    Tap("closeButton");
    GoHome();
    EXPECT_EQ(TextOf("infoNotification"), "2");

    Open("boardButton", "BoardScene");
    // The request succeeds but its body refuses the mark, so the message must stay unread.
    sandbox.AddFault({.match = "POST /social/notifications/read", .status = 200, .body = R"({"success": false})"});
    // The first tap is refused, the second repeats the mark, and the third finds it read and sends
    // nothing.
    for (int taps = 0; taps < 3; ++taps)
        Tap("confirmButton#1");
    EXPECT_EQ(Sent("POST /social/notifications/read"), 3); // The broadcast, the refused mark and its repetition.
    GoHome();
    EXPECT_EQ(TextOf("boardNotification"), "4");
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(InboxTest, OddNotificationsStillGetTheirRows)
{
    StartAtHome();
    // Served twice: once for each scene loaded below. The types come as names and as numbers, and
    // data may be absent or no object.
    sandbox.AddFault({.match = "GET /social/notifications",
                      .status = 200,
                      .body = R"([
        {"type": "GIFT", "template_id": "GIFT", "title": "Bare", "created_at": "2030-03-04T17:05:00Z"},
        {"type": 6, "template_id": "MESSAGE", "title": "Garbled", "data": [1]}, null,
        {"type": 6, "template_id": "MESSAGE", "data": {"sender_id": "gone"}},
        {"type": 9, "template_id": "BAZAAR_EXPIRE", "title": "Expired", "data": {"sender_id": "x"}},
        {"type": 6, "template_id": "unknown", "title": "Unlisted"},
        {"type": 5, "template_id": "BROADCAST", "title": "<b>News</b>"}])",
                      .times = 2});
    Open("boardButton", "BoardScene");
    // The null entry and the unknown template get no row, and the broadcast belongs to the other
    // scene. The message without a title falls back to A traveller.
    EXPECT_EQ(driver->TextsOf("usernameText"), (Texts{"Bare", "Garbled", "A traveller", "Expired"}));
    EXPECT_EQ(driver->Count("profileImage"), 1);
    // The day comes before the month: 4 March reads 04/03.
    EXPECT_EQ(TextOf("dayText#1"), "04/03 17:05");
    Tap("confirmButton#1");
    // Missing data leaves gaps in the line instead of stopping the tap.
    EXPECT_TRUE(Logged("Gift received from , Item=, Count="));
    Tap("confirmButton#4");
    EXPECT_TRUE(Logged("Unhandled notification type: BAZAAR_EXPIRE"));

    driver->LoadScene("InfoScene");
    Tap("moreButton");
    // Tags in a title are shown as plain text, not applied.
    EXPECT_EQ(driver->Count("'<b>News</b>'"), 2);

    // Without templates no row can be built, so the scene shows its empty text and can still be
    // left.
    sandbox.AddFault({.match = "GET /social/notifications/templates", .status = 500});
    driver->LoadScene("BoardScene");
    EXPECT_TRUE(Shows("emptyText"));
    GoHome();
}

TEST(BroadcastActionTest, EachLinkEndsInOneLine)
{
    // Position 0 holds null, so the valid action stands at 1; the type at 2 is in lower case,
    // which is not recognised.
    const std::string actions =
        R"({"actions": [null, {"type": "OPEN_CAMPAIGN", "campaign_id": "c"}, {"type": "open_shop"}]})";
    // A null action and a blank link end silently; the rest log one line each. Spaces and a plus
    // sign before the number are accepted.
    const std::vector<std::tuple<std::string, std::string, Texts>> cases{
        {actions, "action:0", {}},
        {actions, " ", {}},
        {actions, "action: +1", {"Open campaign: c"}},
        {actions, "action:2", {"Unknown broadcast action: open_shop"}},
        {actions, "action:3", {"Broadcast action index out of range: 3"}},
        {actions, "action:-1", {"Broadcast action index out of range: -1"}},
        {actions, "action:x", {"Invalid broadcast action index: action:x"}},
        {actions, "https://example.org", {"Invalid broadcast action ID: https://example.org"}},
        {"{}", "action:0", {"Broadcast has no actions: n"}},
        {"null", "action:0", {"Broadcast has no valid data: n"}},
        {R"({"actions": 5})", "action:0", {"Broadcast has no valid data: n"}}};
    for (const auto& [data, link, expected] : cases)
    {
        Texts lines;
        // Catches the log lines of this case alone.
        Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
        BroadcastActionHandler::Handle({.id = "n", .type = NotificationType::BROADCAST, .data = Json::Parse(data)},
                                       link);
        // The sink refers to lines, which ends with this round, so it must be taken out before
        // then.
        Log::SetSink({});
        EXPECT_EQ(lines, expected) << link;
    }
}
} // namespace Vessalin
