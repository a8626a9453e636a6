/*
 * Names the player's settings and gives each a small object that reads and writes its preference.
 * The switches hold no value of their own, so a copy of one acts on the same stored setting.
 */
#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The player's switches. They start on, and survive restarts and sign-outs.
class SettingsManager : public SceneObject, public Single<SettingsManager>
{
public:
    class Switch
    {
    public:
        // Keeps the pointer, not the text, so the key must outlive the switch, as the literals
        // below do.
        constexpr explicit Switch(const char* key) : key(key) {}

        bool IsOn() const;
        void Set(bool on) const;

    private:
        const char* key;
    };

    // A changed key text would lose the player's stored choice and read as on again. The volume
    // keys too hold on or off, not a level.
    static constexpr auto MusicVolumeKey = "settings.musicVolume";
    static constexpr auto SfxVolumeKey = "settings.sfxVolume";
    static constexpr auto NotifyEnergyKey = "settings.notify.energy";
    static constexpr auto NotifyBazaarKey = "settings.notify.bazaar";
    static constexpr auto NotifyEventsKey = "settings.notify.events";
    static constexpr auto NotifyFriendsKey = "settings.notify.friends";

    static inline const Switch MusicVolume{MusicVolumeKey};
    static inline const Switch SfxVolume{SfxVolumeKey};
    static inline const Switch NotifyEnergy{NotifyEnergyKey};
    static inline const Switch NotifyBazaar{NotifyBazaarKey};
    static inline const Switch NotifyEvents{NotifyEventsKey};
    static inline const Switch NotifyFriends{NotifyFriendsKey};
};
} // namespace Vessalin
