/*
 * Keeps each switch as an integer in the device preferences.
 */
#include "Scenes/Settings/SettingsManager.h"

#include "Platform/Preferences.h"

namespace Vessalin
{
REGISTER_SERVICE(SettingsManager);

// An absent key reads as 1, which is on; any value but 1 is off.
bool SettingsManager::Switch::IsOn() const
{
    return Preferences::GetInt(key, 1) == 1;
}

// Saved at once, not left for a later save.
void SettingsManager::Switch::Set(bool on) const
{
    Preferences::SetInt(key, on ? 1 : 0);
    Preferences::Save();
}
} // namespace Vessalin
