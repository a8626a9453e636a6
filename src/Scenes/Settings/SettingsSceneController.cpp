/*
 * Runs the settings scene: switches, account details, contact, logout and account deletion. On the
 * first frame each toggle is tied to its stored setting, and some also have a service apply the
 * change. Logout and deletion pass through a confirmation dialog before their tasks run under the
 * loading overlay.
 */
#include "API/AuthService.h"
#include "API/NotificationBanner.h"
#include "DataManager/AudioManager.h"
#include "DataManager/UserDataManager.h"
#include "Platform/Device.h"
#include "Scenes/Boot/AccountPanel.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/Notifications/Push/ResourceNotificationScheduler.h"
#include "Scenes/Settings/SettingsManager.h"
#include "Scenes/etc/ConfirmationDialog.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class SettingsSceneController : public IntroAbstract, public Single<SettingsSceneController>
{
    void OnFirstFrame() override
    {
        // Shared by music and sound effects, since ApplySettings takes no argument that tells them
        // apart.
        const auto applyAudio = [] { AudioManager::Instance()->ApplySettings(); };
        Connect(musicToggle, SettingsManager::MusicVolume, applyAudio);
        Connect(sfxToggle, SettingsManager::SfxVolume, applyAudio);
        // The energy setting has the scheduler sync as soon as it changes. The three below store
        // their value and do nothing more here.
        Connect(energyToggle, SettingsManager::NotifyEnergy, [] { ResourceNotificationScheduler::Instance()->Sync(); });
        Connect(bazaarToggle, SettingsManager::NotifyBazaar);
        Connect(eventsToggle, SettingsManager::NotifyEvents);
        Connect(friendsToggle, SettingsManager::NotifyFriends);

        const auto& user = UserDataManager::Instance()->User();
        // Without a loaded user the id stays blank.
        playerIdText.SetText(user ? user->id : "");
        versionText.SetText(Device::AppVersion());
        buildText.SetText(Device::BuildId());

        accountButton.OnClick(this, [] { AccountPanel::Instance()->Show(); });
        logoutButton.OnClick(this, &SettingsSceneController::OnLogoutConfirmation);
        deleteAccountButton.OnClick(this, &SettingsSceneController::OnDeleteConfirmation);
        contactButton.OnClick(this, [this] { Device::OpenMail(supportAddress); });
    }

    // The stored value is set silently and before the handler is attached, so opening the scene
    // neither writes a setting nor applies one. On a change the setting is stored first, because
    // apply takes no value and has to find the new one in the store. The handler keeps its own
    // copies of the switch and of apply, as it outlives this call.
    void Connect(const Toggle& toggle, SettingsManager::Switch setting, std::function<void()> apply = [] {})
    {
        toggle.SetValueWithoutNotify(setting.IsOn());
        toggle.OnValueChanged(this, [setting, apply = std::move(apply)](bool on) {
            setting.Set(on);
            apply();
        });
    }

    void OnLogoutConfirmation()
    {
        // Returns the task instead of dropping it, so the dialog receives the running logout.
        ConfirmationDialog::Ask("Are you sure you want to logout?", [this] { return OnLogout(); });
    }

    void OnDeleteConfirmation()
    {
        ConfirmationDialog::Ask("Are you sure you want to delete your account?", [this] { return OnDeleteAccount(); });
    }

    // Both wait under the overlay: a scene left meanwhile would strand the player, signed out, in the game.

    Task<> OnLogout()
    {
        const LoadingScope loading;
        co_await LogOutToBoot();
    }

    // The boot scene loads only once the deletion has succeeded. On failure the player stays in
    // this scene and gets a banner, and the overlay goes when the task ends.
    Task<> OnDeleteAccount()
    {
        const LoadingScope loading;
        if (co_await AuthService::Instance()->DeleteAccount())
            Scenes::Load("BootScene");
        else
            NotificationBanner::Instance()->ShowFailure("Your account could not be deleted. Please try again.");
    }

    Toggle musicToggle = Bind("musicToggle");
    Toggle sfxToggle = Bind("sfxToggle");
    Toggle energyToggle = Bind("energyToggle");
    Toggle bazaarToggle = Bind("bazaarToggle");
    Toggle eventsToggle = Bind("eventsToggle");
    Toggle friendsToggle = Bind("friendsToggle");
    Label playerIdText = Bind("playerIdText");
    Button accountButton = Bind("accountButton");
    Button logoutButton = Bind("logoutButton");
    Button deleteAccountButton = Bind("deleteAccountButton");
    Button contactButton = Bind("contactButton");
    Label versionText = Bind("versionText");
    Label buildText = Bind("buildText");
    // Empty unless the setting is configured; the contact button reads it at the tap.
    std::string supportAddress = Setting<std::string>("supportAddress", "");
};

REGISTER_SCENE_OBJECT(SettingsSceneController);
} // namespace Vessalin
