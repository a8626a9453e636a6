#include "API/AuthService.h"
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
    Tap("sfxToggle");

    OpenSettings();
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
    sandbox.AddFault({.match = "DELETE /auth/delete-account", .status = 500});
    Tap("deleteAccountButton");
    Tap("confirmButton");
    EXPECT_EQ(Banner(), "Your account could not be deleted. Please try again.");
    Tap("deleteAccountButton");
    Tap("confirmButton");
    Until("welcomePanel");
}
} // namespace Vessalin
