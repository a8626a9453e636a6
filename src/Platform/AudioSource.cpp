#include "Platform/AudioSource.h"

#include "Engine/Quick/Convert.h"
#include "Engine/Resources.h"
#include "Platform/Platform.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

namespace Vessalin
{
namespace
{
constexpr std::size_t MostVoices = 8;
} // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

bool AudioSource::PlayOnce(const std::string& address)
{
    return Play(address, 1);
}

bool AudioSource::PlayLooped(const std::string& address)
{
    return Play(address, QSoundEffect::Infinite);
}

void AudioSource::Stop()
{
    voices.clear();
}

void AudioSource::SetMuted(bool value)
{
    muted = value;
    for (const auto& voice : voices)
        voice->setMuted(muted);
}

bool AudioSource::Play(const std::string& address, int loops)
{
    const auto path = ToQt(Resources::AssetPath("sound/" + address + ".wav"));
    if (!QFile::exists(path))
        return false;
    if (!Platform::Options().reachesDesktop || QMediaDevices::defaultAudioOutput().isNull())
        return true;

    std::erase_if(voices,
                  [](const auto& voice) { return voice->status() != QSoundEffect::Loading && !voice->isPlaying(); });
    if (voices.size() == MostVoices)
        voices.erase(voices.begin());
    auto& voice = *voices.emplace_back(std::make_unique<QSoundEffect>());
    voice.setSource(QUrl::fromLocalFile(path));
    voice.setLoopCount(loops);
    voice.setMuted(muted);
    voice.play();
    return true;
}
} // namespace Vessalin
