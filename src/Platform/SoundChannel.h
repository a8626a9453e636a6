#pragma once

#include <QString>

namespace Vessalin
{
/// What plays one channel's clips. It lives in the sound module, which brings the system's sound libraries, so that
/// the program need not load them before its first frame.
class SoundChannel
{
public:
    virtual ~SoundChannel() = default;

    /// Plays the WAV file at `path` alongside whatever is playing.
    virtual void Play(const QString& path, bool looped, bool muted) = 0;
    virtual void Stop() = 0;
    virtual void SetMuted(bool muted) = 0;
};

/// The sound module's file beside the program, without its suffix.
inline constexpr auto SoundModuleName = "vessalin-sound";
/// The sound module's one entry: a new channel, or null when the machine has no sound output. Its owner deletes it.
using MakeSoundChannel = SoundChannel* (*)();
inline constexpr auto MakeSoundChannelName = "VessalinMakeSoundChannel";
} // namespace Vessalin
