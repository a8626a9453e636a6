/*
 * Checks which saved values outlive a sign-out by launching several times on the same data. The
 * first run saves account and device values, the second shows that they survive a restart, and the
 * third, after everything of the account is cleared, shows that just the device's values remain.
 */
#include "DataManager/SecureStorage.h"

#include "Scenes/Settings/SettingsManager.h"
#include "Support/GameTest.h"

namespace Vessalin
{
namespace
{
using SecureStorageTest = GameTest;

TEST_F(SecureStorageTest, SigningOutForgetsTheAccountButNotTheDevice)
{
    Launch("");
    EXPECT_TRUE(SecureStorage::IsFirstDeviceLaunch() && SecureStorage::LoadFirstLaunch());
    EXPECT_TRUE(SettingsManager::MusicVolume.IsOn());
    SecureStorage::MarkDeviceInitialized();
    // Quotes, a comma and an equals sign must come back unchanged from the stored text.
    SecureStorage::SaveVersion("v1, \"odd\" = text");
    SecureStorage::SaveSceneFirstLaunch("PactScene");
    SettingsManager::MusicVolume.Set(false);
    SecureStorage::SaveFirstLaunch(false);
    SecureStorage::SaveHeroID("hero");
    // An empty restore point still counts as saved, so it loads as non-null until the account is
    // cleared.
    SecureStorage::SaveCampaignRestorePoint({});
    SecureStorage::SaveTokens("secret-access", "secret-refresh");
    // Finding the hero id shows that the search can find saved text, which gives the next check
    // its meaning.
    EXPECT_TRUE(StoredOnDisk("hero_id=hero"));
    EXPECT_FALSE(StoredOnDisk("secret-"));

    Launch("");
    EXPECT_FALSE(SecureStorage::LoadFirstLaunch());
    EXPECT_NE(SecureStorage::LoadCampaignRestorePoint(), nullptr);

    SecureStorage::ClearAll();
    Launch("");
    EXPECT_TRUE(SecureStorage::LoadFirstLaunch());
    EXPECT_EQ(SecureStorage::LoadHeroID(), "");
    EXPECT_EQ(SecureStorage::LoadCampaignRestorePoint(), nullptr);
    EXPECT_FALSE(SecureStorage::LoadTokens().access || SecureStorage::LoadTokens().refresh);

    EXPECT_FALSE(SecureStorage::IsFirstDeviceLaunch());
    EXPECT_EQ(SecureStorage::LoadVersion(), "v1, \"odd\" = text");
    // True means that the scene has been marked, the reverse of LoadFirstLaunch, where true means
    // that nothing was saved yet.
    EXPECT_TRUE(SecureStorage::LoadSceneFirstLaunch("PactScene"));
    EXPECT_FALSE(SecureStorage::LoadSceneFirstLaunch("AllyScene"));
    EXPECT_FALSE(SettingsManager::MusicVolume.IsOn());
}
} // namespace
} // namespace Vessalin
