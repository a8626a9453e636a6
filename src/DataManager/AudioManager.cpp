#include "DataManager/AudioManager.h"

namespace Vessalin
{
REGISTER_SERVICE(AudioManager);

void AudioManager::PlayMusic(MusicId id)
{
    currentMusicId = id;
}

void AudioManager::PlaySfx(SfxId) {}

void AudioManager::ApplySettings() {}
} // namespace Vessalin
