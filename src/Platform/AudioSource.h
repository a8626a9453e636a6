#pragma once

#include <memory>
#include <string>

namespace Vessalin
{
class SoundChannel;

/// One channel of the sound output. A clip's address is such as "Music/Home"; it loads in the background and is
/// released once another follows its end. Without a sound device, and in driven runs, all goes the same way in silence.
/// What plays the clips is the sound module, which the first channel starts loading, on a thread of its own.
class AudioSource
{
public:
    AudioSource();
    ~AudioSource();

    /// Each plays alongside whatever is playing, and yields false when there is no such clip.
    bool PlayOnce(const std::string& address);
    bool PlayLooped(const std::string& address);
    void Stop();
    void SetMuted(bool value);

private:
    bool Play(const std::string& address, bool looped);

    std::unique_ptr<SoundChannel> channel;
    bool muted = false;
};
} // namespace Vessalin
