/*
 * Checks the home screen against the player's data, with the backend answering normally, failing
 * or hanging. The tests set up a fault or the stored data first and then load the scene, because
 * the screen reads its state on loading. Redeeming an invite code is played with two accounts on
 * two devices. The last test calls the energy countdown directly, with a fixed time and no game
 * running.
 */
#include "DataManager/AudioManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Platform/Device.h"
#include "Scenes/Home/RegenText.h"
#include "Support/HomeTest.h"

namespace Vessalin
{
namespace
{
class HomeSceneTest : public HomeTest
{
protected:
    // A hidden badge gives an empty string, which tells it from a badge that shows 0.
    std::string BadgeOf(const std::string& id) { return Shows(id) ? TextOf(id) : ""; }

    void OpenInvitePanel()
    {
        Tap("moreButton");
        Tap("inviteButton");
        Until("invitePanel");
    }

    // Needs the invite panel open. The answer, good or bad, is read from the banner.
    std::string Redeem(const std::string& code)
    {
        Type("inviteCodeText", code);
        Tap("redeemButton");
        return Banner();
    }
};
} // namespace

TEST_F(HomeSceneTest, ShowsThePlayersStandingAndTheBadges)
{
    // With status 200 the fault replaces the reply instead of failing it, which fixes the counts.
    // 150 is capped at 99, and 0 hides its badge.
    sandbox.AddFault(
        {.match = "GET /data/home",
         .status = 200,
         .body = R"({"wagon_count":150,"user_notification_count":1,"system_notification_count":0,"pact_count":7})"});
    StartAtHome();
    const auto store = UserDataManager::Instance();
    const auto hero = store->GetCharacter(SecureStorage::LoadHeroID());
    const auto energy = store->GetStat(UserStatName::ENERGY);
    ASSERT_TRUE(hero && energy);
    EXPECT_EQ(TextOf("usernameText"), store->Profile()->username);
    EXPECT_EQ(TextOf("levelText"), fmt::format("Level {}", hero->level));
    EXPECT_EQ(TextOf("xpLeftText"), std::to_string(hero->xp_to_next_level - hero->experience));
    EXPECT_EQ(TextOf("energyText"), fmt::format("{}/{}", energy->value, energy->max_value));
    EXPECT_EQ(BadgeOf("wagonNotification"), "99");
    EXPECT_EQ(BadgeOf("boardNotification"), "1");
    EXPECT_EQ(BadgeOf("infoNotification"), "");
    EXPECT_EQ(BadgeOf("forgePactNotification"), "7");
    EXPECT_EQ(TextOf("adventureButton"), "Adventure");
    EXPECT_EQ(SecureStorage::LoadPreviousScene(), "HomeScene");
    EXPECT_EQ(AudioManager::Instance()->CurrentMusic(), MusicId::Home);

    // A stored campaign turns Adventure into Resume. That comes from the device, so it works
    // although the home request fails here.
    SecureStorage::SaveCurrentCampaignID("some-campaign");
    sandbox.AddFault({.match = "GET /data/home", .status = 500});
    driver->LoadScene("HomeScene");
    EXPECT_EQ(TextOf("adventureButton"), "Resume");
    Tap("shopButton");
    EXPECT_EQ(Banner(), "Not implemented yet.");
}

TEST_F(HomeSceneTest, TheNameButtonSurvivesAMissingProfile)
{
    StartAtHome();
    // Removes the profile from memory only; the scene must then keep its placeholder and explain
    // itself when tapped.
    UserDataManager::Instance()->ClearAll();
    driver->LoadScene("HomeScene");
    Tap("usernameButton");
    EXPECT_EQ(TextOf("usernameText"), "Username");
    EXPECT_EQ(Banner(), "Your profile is not available.");
}

TEST_F(HomeSceneTest, AHangingBackendBlocksTapsUntilTheReloadButtonRestoresHome)
{
    StartAtHome();
    OpenInvitePanel();
    // The held request gets no answer until ReleaseHeld, so the loading overlay stays up.
    sandbox.AddFault({.match = "POST /social/referral/use", .hold = true});
    Tap("redeemButton");
    driver->Wait(9);
    // After 9 seconds the overlay still blocks taps and offers no way out; the reload button comes
    // about one second later.
    EXPECT_FALSE(driver->CanReach("invitePanel>closeButton") || Shows("timeoutButton"));

    const int syncs = Sent("GET /data/sync");
    driver->Wait(1.1);
    // A reload that fails stays for another try.
    sandbox.AddFault({.match = "GET /data/sync", .status = 200, .body = "no archive"});
    Tap("timeoutButton");
    EXPECT_TRUE(Logged("the reload failed"));
    EXPECT_FALSE(Logged("Unhandled failure"));
    EXPECT_TRUE(Shows("timeoutButton"));
    Tap("timeoutButton");
    UntilGone("loadingOverlay");
    // Two more syncs: the one with an unreadable body and the one that restored home.
    EXPECT_EQ(Sent("GET /data/sync"), syncs + 2);
    EXPECT_TRUE(driver->CanReach("adventureButton"));
    // The old answer arrives after the reload and must not disturb the restored screen; Settle
    // gives it time to.
    sandbox.ReleaseHeld();
    driver->Settle();
}

TEST_F(HomeSceneTest, WithoutASessionItAsksToSignInAndStartsOver)
{
    // Starts at home without signing in, so the game must ask for an account first.
    Launch("HomeScene");
    Tap("guestButton");
    Until("LoginBonusScene");
}

TEST_F(HomeSceneTest, OneAccountRedeemsAnothersCodeOnce)
{
    StartAtHome();
    OpenInvitePanel();
    Tap("copyButton");
    const auto code = Device::ClipboardText();
    EXPECT_EQ(code, UserDataManager::Instance()->Profile()->invite_code);
    EXPECT_EQ(Redeem(code), "You cannot use your own invite code");

    SwitchDevice("friend");
    StartAtHome();
    // Read before redeeming, since the reward is expected to raise it by exactly one.
    const auto waiting = BadgeOf("wagonNotification");
    OpenInvitePanel();
    EXPECT_EQ(Redeem("WRONG"), "Invalid invite code");
    EXPECT_EQ(Redeem(code), "Invitation accepted successfully! Check your wagon for rewards.");
    // A code counts once per account, so even a valid one is refused the second time.
    EXPECT_EQ(Redeem(code), "You have already used an invite code");
    driver->LoadScene("HomeScene");
    // The badge is read again on loading. Hidden counts as zero, so an empty text becomes 1 and 3
    // would become 4.
    EXPECT_EQ(BadgeOf("wagonNotification"), std::to_string(waiting.empty() ? 1 : std::stoi(waiting) + 1));
}

// The table assumes a maximum of 10 and a rate in minutes per point. From 5, with 10 minutes gone,
// the running point needs 20 and the other four 120, so 140 minutes read 02:20. Full energy drops
// the word in, and a rate of 0 gives no text.
TEST(RegenText, CountsTheRunningPointAndTheMissingOnes)
{
    const struct
    {
        int value;
        int rate;
        // A negative value puts the last update in the future, as a wrong clock would; it counts
        // as no time gone.
        double minutesAgo;
        const char* text;
    } cases[] = {
        {10, 30, 0, "Full recover [00:00]"},     {5, 30, 10, "Full recover in [02:20]"},
        {9, 30, 45, "Full recover in [00:15]"},  {8, 30, 60, "Full recover in [00:30]"},
        {8, 30, -10, "Full recover in [00:30]"}, {4, 300, 0, "Full recover in [25:00]"},
        {9, 30, 0.5, "Full recover in [00:29]"}, {5, 0, 10, ""},
    };
    // A fixed moment keeps the results free of the real clock.
    const auto now = DateTime::FromUnixMilliseconds(1'800'000'000'000);
    for (const auto& each : cases)
    {
        const UserStat stat{.value = each.value,
                            .max_value = 10,
                            .regen_rate = each.rate,
                            .last_updated = now.AddSeconds(-60 * each.minutesAgo)};
        EXPECT_EQ(GetRegenText(stat, now), each.text);
    }
}
} // namespace Vessalin
