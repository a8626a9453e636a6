/*
 * Plays clips through a `SoundChannel` that a separately loaded module makes. The module's loading
 * is shared by all sources as one future: the constructor starts it early, and the first clip
 * played waits for its result. Each source then makes its own channel on first need. Without one,
 * playing still reports success for a clip that exists.
 */
#include "Platform/AudioSource.h"

#include "Engine/Log.h"
#include "Engine/Quick/Convert.h"
#include "Engine/Resources.h"
#include "Platform/Module.h"
#include "Platform/Platform.h"
#include "Platform/SoundChannel.h"

#include <QFile>

#include <future>
#include <mutex>

namespace Vessalin
{
namespace
{
struct SoundModule
{
    MakeSoundChannel make = nullptr;
    std::string problem;
};

std::shared_future<SoundModule>& Loading()
{
    static std::shared_future<SoundModule> loading;
    return loading;
}

/// The module lies beside the program. Loading it brings the system's sound libraries, which takes a while: it is
/// done on a thread of its own while the game starts.
void StartLoading()
{
    // The future is valid from the first call on, so the module is loaded once for all sources.
    if (Loading().valid())
        return;
    Loading() = std::async(std::launch::async, [] {
                    auto [address, problem] = LoadModuleEntry(SoundModuleName, MakeSoundChannelName);
                    return SoundModule{reinterpret_cast<MakeSoundChannel>(address), std::move(problem)};
                }).share();
}

/// Null without a sound output, or without the module.
std::unique_ptr<SoundChannel> MakeChannel()
{
    StartLoading();
    // Blocks until the loading thread is done. A shared future can be read again by each later
    // source.
    const auto& module = Loading().get();
    if (!module.make)
    {
        static std::once_flag told;
        std::call_once(told, [&] { Log::Warning("AudioSource: no sound, the module is missing: {}", module.problem); });
        return nullptr;
    }
    return std::unique_ptr<SoundChannel>(module.make());
}
} // namespace

AudioSource::AudioSource()
{
    if (Platform::Options().reachesDesktop)
        StartLoading();
}

AudioSource::~AudioSource() = default;

bool AudioSource::PlayOnce(const std::string& address)
{
    return Play(address, false);
}

bool AudioSource::PlayLooped(const std::string& address)
{
    return Play(address, true);
}

void AudioSource::Stop()
{
    if (channel)
        channel->Stop();
}

void AudioSource::SetMuted(bool value)
{
    // Kept even without a channel, since `Play` hands it to the one made later.
    muted = value;
    if (channel)
        channel->SetMuted(muted);
}

bool AudioSource::Play(const std::string& address, bool looped)
{
    const auto path = ToQt(Resources::AssetPath("sound/" + address + ".wav"));
    // Checked before the desktop option, so a missing clip yields false in silent runs as well.
    if (!QFile::exists(path))
        return false;
    if (!Platform::Options().reachesDesktop)
        return true;
    // After a failure the channel stays null, and the next call tries again; the warning about a
    // missing module is still given just once.
    if (!channel)
        channel = MakeChannel();
    if (channel)
        channel->Play(path, looped, muted);
    return true;
}
} // namespace Vessalin
