/*
 * Gives each stored value a fixed key and a typed pair of load and save methods, all static, so
 * callers hold no object and share state only through the platform's stores. Strings go through
 * SaveText and flags through SaveFlag, which keep the key names and the 1-or-0 form in one place.
 * Values fall into two groups: those of the device, which remain when an account is cleared, and
 * those of the account, which ClearAccountValues deletes. ClearAll removes the tokens as well.
 */
#pragma once

#include "DataManager/Models/CampaignRestorePoint.h"
#include "Platform/Preferences.h"

#include <optional>
#include <string>

namespace Vessalin
{
/// Every small value kept between runs and between scenes. Each write is saved at once; the tokens go to the
/// credential store and all else to the preferences.
class SecureStorage
{
public:
    // These texts are the names under which values already lie on devices. Changing one makes the
    // old value unreachable, and the next load behaves as if nothing had been saved.
    static constexpr auto AccessKey = "access_token";
    static constexpr auto RefreshKey = "refresh_token";
    static constexpr auto DeviceInitializedKey = "device_initialized";
    static constexpr auto isFirstLaunchKey = "is_first_launch";
    // Names the version of the static tables on disk. StaticDataManager compares it with the
    // backend's answer and downloads a bundle when the two differ.
    static constexpr auto VersionKey = "static_version";
    static constexpr auto MediaVersionKey = "media_version";
    static constexpr auto DeviceIdKey = "device_id";
    static constexpr auto HeroIDKey = "hero_id";
    static constexpr auto current_campaign_idKey = "current_campaign_id";
    static constexpr auto BattleIDKey = "current_battle_id";
    static constexpr auto PreviousSceneKey = "previous_scene";
    static constexpr auto current_campaign_brigade_idKey = "current_campaign_brigade_id";
    static constexpr auto current_battle_brigade_idKey = "current_battle_brigade_id";
    static constexpr auto current_brigade_Key = "current_brigade_id";
    static constexpr auto selectedProfileKey = "selected_profile_id";
    static constexpr auto CampaignRestorePointKey = "campaign_restore_point";
    static constexpr auto TournamentKey = "comes_from_tournament";
    static constexpr auto last_loginDateKey = "last_login_date";
    // Not among the keys that ClearAccountValues deletes, so the mark is still there after the
    // account's values have been cleared.
    static constexpr auto FreshSignInKey = "fresh_sign_in";
    // The scene's name is appended, so "Home" is kept under "Scene_First_Launch_Home". Such keys
    // are open-ended and ClearAccountValues does not list them, so visits stay recorded across
    // accounts.
    static constexpr auto SceneFirstLaunchPrefix = "Scene_First_Launch_";

    // Each token is looked up on its own, so one can be present while the other is missing. Check
    // both before relying on the pair.
    struct Tokens
    {
        std::optional<std::string> access;
        std::optional<std::string> refresh;
    };

    static void SaveTokens(const std::string& access, const std::string& refresh);
    static Tokens LoadTokens();
    static void ClearTokens();
    /// Deletes all that belongs to the signed-in account.
    static void ClearAll();
    /// The same, but for the tokens.
    static void ClearAccountValues();

    // Concerns the device and not the player: this mark outlives ClearAll, while the flag behind
    // LoadFirstLaunch is deleted by it.
    static bool IsFirstDeviceLaunch() { return Preferences::GetInt(DeviceInitializedKey) == 0; }
    static void MarkDeviceInitialized() { SaveFlag(DeviceInitializedKey, true); }
    /// True while the player owns no hero.
    static bool LoadFirstLaunch() { return Preferences::GetInt(isFirstLaunchKey, 1) == 1; }
    // Pass false once a hero exists. A missing value loads as true, because LoadFirstLaunch gives
    // 1 as its default, so clearing the account brings the first launch back.
    static void SaveFirstLaunch(bool value) { SaveFlag(isFirstLaunchKey, value); }
    static bool LoadComesFromTournament() { return Preferences::GetInt(TournamentKey) == 1; }
    static void SaveComesFromTournament(bool value) { SaveFlag(TournamentKey, value); }
    /// True from a sign-in until a sync has shown whose data the device holds.
    static bool LoadFreshSignIn() { return Preferences::GetInt(FreshSignInKey) == 1; }
    static void SaveFreshSignIn(bool value) { SaveFlag(FreshSignInKey, value); }
    /// True once the scene's first visit has been saved.
    static bool LoadSceneFirstLaunch(const std::string& sceneName);
    static void SaveSceneFirstLaunch(const std::string& sceneName);

    static std::string LoadVersion() { return Preferences::GetString(VersionKey); }
    // Save this only after the matching tables are in place. A version stored too early would make
    // the next start take the old files for current ones.
    static void SaveVersion(const std::string& value) { SaveText(VersionKey, value); }
    static std::string LoadMediaVersion() { return Preferences::GetString(MediaVersionKey); }
    static void SaveMediaVersion(const std::string& value) { SaveText(MediaVersionKey, value); }
    static std::string LoadDeviceId() { return Preferences::GetString(DeviceIdKey); }
    static void SaveDeviceId(const std::string& value) { SaveText(DeviceIdKey, value); }
    static std::string LoadHeroID() { return Preferences::GetString(HeroIDKey); }
    static void SaveHeroID(const std::string& value) { SaveText(HeroIDKey, value); }
    static std::string LoadCurrentCampaignID() { return Preferences::GetString(current_campaign_idKey); }
    static void SaveCurrentCampaignID(const std::string& value) { SaveText(current_campaign_idKey, value); }
    static std::string LoadBattleID() { return Preferences::GetString(BattleIDKey); }
    static void SaveBattleID(const std::string& value) { SaveText(BattleIDKey, value); }
    static std::string LoadPreviousScene() { return Preferences::GetString(PreviousSceneKey); }
    static void SavePreviousScene(const std::string& value) { SaveText(PreviousSceneKey, value); }
    static std::string LoadCurrentCampaignBrigadeID() { return Preferences::GetString(current_campaign_brigade_idKey); }
    static void SaveCurrentCampaignBrigadeID(const std::string& value)
    {
        SaveText(current_campaign_brigade_idKey, value);
    }
    static std::string LoadCurrentBattleBrigadeID() { return Preferences::GetString(current_battle_brigade_idKey); }
    static void SaveCurrentBattleBrigadeID(const std::string& value) { SaveText(current_battle_brigade_idKey, value); }
    static std::string LoadCurrentBrigadeID() { return Preferences::GetString(current_brigade_Key); }
    static void SaveCurrentBrigadeID(const std::string& value) { SaveText(current_brigade_Key, value); }
    static std::string LoadSelectedProfileID() { return Preferences::GetString(selectedProfileKey); }
    static void SaveSelectedProfileID(const std::string& value) { SaveText(selectedProfileKey, value); }

    /// Null when there is none; throws `JsonError` for a stored text that does not parse.
    static Ptr<CampaignRestorePoint> LoadCampaignRestorePoint();
    static void SaveCampaignRestorePoint(const CampaignRestorePoint& point);
    static void ClearCampaignRestorePoint();

    /// The text that `SaveLastLoginDate` writes today.
    static std::string Today();
    static std::string LoadLastLoginDate() { return Preferences::GetString(last_loginDateKey); }
    // Takes no date, so the stored text has the same form as Today(). Comparing
    // LoadLastLoginDate() with Today() therefore tells whether the last saved login fell on the
    // current local day.
    static void SaveLastLoginDate() { SaveText(last_loginDateKey, Today()); }

private:
    // The one place that writes a text. A new string setting should go through it, or its value is
    // set without being saved.
    static void SaveText(const std::string& key, const std::string& value);
    static void SaveFlag(const std::string& key, bool value);
};
} // namespace Vessalin
