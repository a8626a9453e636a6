/*
 * Checks that the audio ids have clips, and that sound really reaches a sound server. The first
 * test asks an audio source for the clips by name. The others use a fixture that lets the running
 * game reach the desktop, and one of them records the server's output to judge whether it is
 * audible or silent.
 */
#include "API/NotificationBanner.h"
#include "DataManager/AudioManager.h"
#include "Platform/Platform.h"
#include "Scenes/Settings/SettingsManager.h"
#include "Support/GameTest.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <span>

namespace Vessalin
{
namespace
{
using AudioTest = GameTest;

TEST_F(AudioTest, EveryIdHasAClip)
{
    Launch("");
    AudioSource source;
    // Both loops take the ids to run without gaps from 0 to the named last one. An id added after
    // that name is not covered until the bound is moved.
    for (int id = 0; id <= static_cast<int>(MusicId::Netherworld); ++id)
        EXPECT_TRUE(source.PlayLooped("Music/" + ToString(static_cast<MusicId>(id)))) << id;
    for (int id = 0; id <= static_cast<int>(SfxId::Error); ++id)
        EXPECT_TRUE(source.PlayOnce("SFX/" + ToString(static_cast<SfxId>(id)))) << id;
    // Shows that a missing clip is reported, without which the checks above would prove nothing.
    EXPECT_FALSE(source.PlayOnce("SFX/Unheard"));
}

/// Run by tests/System/Sound.sh, with and without a sound server.
class SoundStep : public GameTest
{
protected:
    SoundStep()
    {
        Launch("EmptyScene");
        driver->Settle();
        // Changed after the launch has settled, so the launch itself runs with the options as they
        // were.
        auto options = Platform::Options();
        options.reachesDesktop = true;
        Platform::Configure(options);
    }

    /// Listens to the server's output until a stretch of it is audible, or silent.
    static bool Becomes(bool audible)
    {
        constexpr int stretchBytes = 8000;
        QProcess recorder;
        QEventLoop loop;
        QObject::connect(&recorder, &QProcess::readyRead, [&] {
            // 8000 bytes are 4000 samples of 16 bits, half a second at this rate. A shorter rest
            // stays in the recorder until more arrives.
            while (recorder.bytesAvailable() >= stretchBytes)
            {
                const auto bytes = recorder.read(stretchBytes);
                const std::span samples(reinterpret_cast<const std::int16_t*>(bytes.data()), stretchBytes / 2);
                // One sample above 300 makes a stretch audible, so silence means a whole half
                // second without one.
                if ((std::ranges::max(samples) > 300) == audible)
                    loop.exit(1);
            }
        });
        // quit() ends the loop with 0, which reads as false. This also covers a recorder that
        // never starts.
        QTimer::singleShot(std::chrono::seconds(15), &loop, &QEventLoop::quit);
        recorder.start("parec", {"--device=@DEFAULT_MONITOR@", "--format=s16le", "--rate=8000", "--channels=1",
                                 "--latency-msec=20"});
        const bool became = loop.exec() == 1;
        // The handler uses the loop, which is destroyed before the recorder, so it is cut off
        // before the process ends.
        recorder.disconnect();
        recorder.kill();
        recorder.waitForFinished();
        return became;
    }
};

TEST_F(SoundStep, IsHeardAndFollowsTheSwitches)
{
    const auto audio = AudioManager::Instance();
    audio->PlayMusic(MusicId::Home);
    EXPECT_TRUE(Becomes(true));

    SettingsManager::MusicVolume.Set(false);
    audio->ApplySettings();
    EXPECT_TRUE(Becomes(false));
    // With music off the new track must stay silent. The failure banner's sound is heard and then
    // dies away; a playing track would keep the last check from succeeding.
    audio->PlayMusic(MusicId::Battle);
    NotificationBanner::Instance()->ShowFailure("No luck");
    EXPECT_TRUE(Becomes(true));
    EXPECT_TRUE(Becomes(false));

    SettingsManager::MusicVolume.Set(true);
    audio->ApplySettings();
    EXPECT_TRUE(Becomes(true));
}

TEST_F(SoundStep, NeedsNoDevice)
{
    AudioManager::Instance()->PlayMusic(MusicId::Home);
    AudioManager::Instance()->PlaySfx(SfxId::Reward);
    // Gives loading time to fail, so that a failure would already be in the log.
    driver->Settle();
    EXPECT_FALSE(Logged("Music failed loading"));
}
} // namespace
} // namespace Vessalin
