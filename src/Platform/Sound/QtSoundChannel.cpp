// The sound module: a channel on Qt Multimedia's sound effects. Loaded apart from the program, see AudioSource.

#include "Platform/SoundChannel.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <memory>
#include <vector>

namespace Vessalin
{
namespace
{
constexpr std::size_t MostVoices = 8;

class QtSoundChannel : public SoundChannel
{
public:
    void Play(const QString& path, bool looped, bool muted) override
    {
        // Voices that have finished are dropped here, when the next clip starts. One that is still
        // loading does not play yet but is about to, so it stays.
        std::erase_if(
            voices, [](const auto& voice) { return voice->status() != QSoundEffect::Loading && !voice->isPlaying(); });
        // New voices join at the back, so the front one is the oldest; it is cut off, looped or
        // not.
        if (voices.size() == MostVoices)
            voices.erase(voices.begin());
        // Held by pointer, as a `QSoundEffect` cannot be moved when the vector grows.
        auto& voice = *voices.emplace_back(std::make_unique<QSoundEffect>());
        voice.setSource(QUrl::fromLocalFile(path));
        voice.setLoopCount(looped ? QSoundEffect::Infinite : 1);
        voice.setMuted(muted);
        voice.play();
    }

    // Destroying an effect stops its sound.
    void Stop() override { voices.clear(); }

    void SetMuted(bool muted) override
    {
        for (const auto& voice : voices)
            voice->setMuted(muted);
    }

private:
    std::vector<std::unique_ptr<QSoundEffect>> voices;
};
} // namespace
} // namespace Vessalin

extern "C" Q_DECL_EXPORT Vessalin::SoundChannel* VessalinMakeSoundChannel()
{
    return QMediaDevices::defaultAudioOutput().isNull() ? nullptr : new Vessalin::QtSoundChannel;
}
