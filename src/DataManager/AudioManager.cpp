/*
 * Plays one music track and short effects, as far as the player's settings allow. The requested
 * track is remembered apart from whether it plays, so that ApplySettings can start it later.
 * Button taps and banner failures trigger their effects through events.
 */
#include "DataManager/AudioManager.h"

#include "API/NotificationBanner.h"
#include "Engine/Scenes.h"
#include "Scenes/Settings/SettingsManager.h"

namespace Vessalin
{
REGISTER_SERVICE(AudioManager);

void AudioManager::OnCreated()
{
    ApplySettings();
    Scenes::OnAnyButtonTapped().Subscribe(this, [this] { PlaySfx(SfxId::Button); });
}

void AudioManager::OnFirstFrame()
{
    // Overlays do not exist yet when services are created.
    NotificationBanner::Instance()->OnFailureShown.Subscribe(this, [this] { PlaySfx(SfxId::Error); });
}

void AudioManager::PlayMusic(MusicId id)
{
    // A track that failed to load leaves hasMusic false, so asking for it again makes another
    // attempt.
    if (hasMusic && currentMusicId == id && SettingsManager::MusicVolume.IsOn())
        return;
    currentMusicId = id;
    RestartMusic();
}

void AudioManager::PlaySfx(SfxId id)
{
    if (SettingsManager::SfxVolume.IsOn())
        sfxSource.PlayOnce("SFX/" + ToString(id));
}

void AudioManager::ApplySettings()
{
    const bool musicOn = SettingsManager::MusicVolume.IsOn();
    musicSource.SetMuted(!musicOn);
    sfxSource.SetMuted(!SettingsManager::SfxVolume.IsOn());
    // Clearing the flag is what makes the next switch-on restart the track.
    if (!musicOn)
        hasMusic = false;
    else if (!hasMusic)
        RestartMusic();
}

void AudioManager::RestartMusic()
{
    // Stopped first, so the old track does not play on when the new one is switched off or fails
    // to load.
    musicSource.Stop();
    hasMusic = false;
    if (!currentMusicId || !SettingsManager::MusicVolume.IsOn())
        return;
    hasMusic = musicSource.PlayLooped("Music/" + ToString(*currentMusicId));
    if (!hasMusic)
        Log::Error("Music failed loading: {}", ToString(*currentMusicId));
}
} // namespace Vessalin
