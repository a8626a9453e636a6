#pragma once

#include "DataManager/AudioIds.h"
#include "Engine/SceneObject.h"
#include "Platform/AudioSource.h"

namespace Vessalin
{
/// One looping track at a time, and one-shot effects.
class AudioManager : public SceneObject, public Single<AudioManager>
{
public:
    /// A track that is playing already goes on without a restart.
    void PlayMusic(MusicId id);
    void PlaySfx(SfxId id);
    /// Follows the player's two switches; switching the music on restarts the track.
    void ApplySettings();

    /// The track last asked for, whether or not the music is switched on.
    std::optional<MusicId> CurrentMusic() const { return currentMusicId; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void RestartMusic();

    AudioSource musicSource;
    AudioSource sfxSource;
    std::optional<MusicId> currentMusicId;
    /// Whether that track can be heard.
    bool hasMusic = false;
};
} // namespace Vessalin
