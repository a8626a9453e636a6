#pragma once

#include "DataManager/AudioIds.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// One looping track at a time, and one-shot effects.
class AudioManager : public SceneObject, public Single<AudioManager>
{
public:
    /// A track that is playing already goes on without a restart.
    void PlayMusic(MusicId id);
    void PlaySfx(SfxId id);
    /// Follows the player's two switches.
    void ApplySettings();

    /// The track last asked for, whether or not the music is switched on.
    std::optional<MusicId> CurrentMusic() const { return currentMusicId; }

private:
    std::optional<MusicId> currentMusicId;
};
} // namespace Vessalin
