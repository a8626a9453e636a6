/*
 * Plays the settings screen as a player would and checks the outcome in the settings objects, the
 * account store and the requests that the sandbox counted. Every test enters through OpenSettings,
 * which starts the game anew, so a second call within a test is a restart over the same data
 * folder. Failures are provoked with a sandbox fault, or with a folder where the client wants to
 * write a file.
 */
#include "API/AuthService.h"
#include "Platform/Files.h"
#include "Scenes/Settings/SettingsManager.h"
#include "Support/HomeTest.h"

namespace Vessalin
{
namespace
{
class SettingsSceneTest : public HomeTest
{
protected:
    void OpenSettings()
    {
        StartAtHome();
        OpenFromMenu("settingsButton", "SettingsScene");
    }
};
} // namespace

TEST_F(SettingsSceneTest, EachSwitchIsStoredAndSurvivesARestart)
{
    const std::pair<const char*, SettingsManager::Switch> switches[] = {
        {"musicToggle", SettingsManager::MusicVolume},   {"sfxToggle", SettingsManager::SfxVolume},
        {"energyToggle", SettingsManager::NotifyEnergy}, {"bazaarToggle", SettingsManager::NotifyBazaar},
        {"eventsToggle", SettingsManager::NotifyEvents}, {"friendsToggle", SettingsManager::NotifyFriends},
    };
    OpenSettings();
    for (const auto& [toggle, setting] : switches)
    {
        EXPECT_TRUE(setting.IsOn()) << toggle;
        Tap(toggle);
        EXPECT_FALSE(setting.IsOn()) << toggle;
    }
    // One switch goes back on, so the restart has to restore a mix of one on and five off. A
    // screen that merely showed a default for all six would fail.
    Tap("sfxToggle");

    OpenSettings();
    // The table holds C strings, so the std::string is needed to compare the text and not the
    // pointers.
    for (const auto& [toggle, setting] : switches)
        EXPECT_EQ(driver->Find(toggle).As<Toggle>().Value(), toggle == std::string("sfxToggle")) << toggle;
}

TEST_F(SettingsSceneTest, LogoutCanBeCancelledAndConfirmed)
{
    OpenSettings();
    Tap("logoutButton");
    EXPECT_EQ(TextOf("messageText"), "Are you sure you want to logout?");
    Tap("cancelButton");
    EXPECT_TRUE(AuthService::Instance()->IsAuthenticated());
    Tap("logoutButton");
    Tap("confirmButton");
    Until("welcomePanel");
    EXPECT_TRUE(driver->CanReach("guestButton"));
    EXPECT_EQ(Sent("POST /auth/logout"), 1);
}

TEST_F(SettingsSceneTest, AFailedDeletionSaysSoAndStays)
{
    OpenSettings();
    // The fault is spent on the first request. The same two taps further down therefore reach the
    // real endpoint and end at the welcome panel.
    sandbox.AddFault({.match = "DELETE /auth/delete-account", .status = 500});
    Tap("deleteAccountButton");
    Tap("confirmButton");
    EXPECT_EQ(Banner(), "Your account could not be deleted. Please try again.");
    Tap("deleteAccountButton");
    Tap("confirmButton");
    Until("welcomePanel");
}

TEST_F(SettingsSceneTest, ALogoutThatCannotClearTheDeviceSaysSoAndLeavesTheScreenUsable)
{
    OpenSettings();
    // A folder where a file of the account should be: no write gets through, not even as root.
    const auto blocked = Files::DataPath("local_state.json");
    // The file has to go first, since no folder can be made where a file lies. The inner folder
    // keeps the blocking one from being empty, so it cannot simply be replaced by a file either.
    Files::Remove(blocked);
    Files::CreateFolder(blocked + "/in-the-way");
    const auto userId = Store().User()->id;

    // Both panels are named in the path because "logoutButton" exists on the screen and in the
    // account panel alike.
    const std::vector<std::pair<const char*, const char*>> ways{{"accountButton", "accountPanel>logoutButton"},
                                                                {"logoutButton", "confirmationDialog>confirmButton"}};
    for (const auto& [open, logOut] : ways)
    {
        SCOPED_TRACE(logOut);
        Tap(open);
        Tap(logOut);
        EXPECT_EQ(Banner(), "Could not log out. Please try again.");
        EXPECT_EQ(Scenes::CurrentName(), "SettingsScene");
        EXPECT_TRUE(AuthService::Instance()->IsAuthenticated());
        ASSERT_NE(Store().User(), nullptr);
        EXPECT_EQ(Store().User()->id, userId);
        // The account panel reports the failure in its own text too, and it has to be closed
        // before the next round can use the screen behind it.
        if (Shows("accountPanel"))
        {
            EXPECT_EQ(TextOf("accountPanel>messageText"), "Could not log out.");
            EXPECT_TRUE(driver->Find("accountPanel>logoutButton").IsInteractable());
            Tap("accountPanel>closeButton");
        }
        EXPECT_TRUE(driver->CanReach("backButton"));
    }
    // The backend was not told, so the session that the player keeps still works.
    EXPECT_EQ(Sent("POST /auth/logout"), 0);
    EXPECT_EQ(CacheDifference(), "");

    // With the path free again the same logout succeeds, and the reopened panel must have dropped
    // its old message.
    Files::Remove(blocked);
    Tap("accountButton");
    EXPECT_EQ(TextOf("accountPanel>messageText"), "");
    Tap("accountPanel>logoutButton");
    Until("welcomePanel");
    EXPECT_FALSE(AuthService::Instance()->IsAuthenticated());
}
} // namespace Vessalin
