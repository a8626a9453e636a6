// One start of the client, as the bench runs it: in a window of its own on the real clock, signed in with the two
// tokens read from standard input, as a returning player starts it. Prints "home" and the peak memory in KiB once
// the home screen is usable: drawn, synced and waiting for nothing. Then opens the settings and prints "idle" and
// the frames drawn in five seconds of it, untouched. It links what the client links, and nothing else.
//
//   vessalin-bench-client --backend URL --data FOLDER

#include "DataManager/SecureStorage.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Scenes.h"
#include "Game.h"
#include "GameBootstrapper.h"
#include "Platform/CredentialStore.h"
#include "bench/Statistics.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <iostream>

namespace
{
using namespace Vessalin;

/// As large as the floor's window.
constexpr int WindowWidth = 1080;
constexpr int WindowHeight = 1920;
constexpr qint64 IdleMilliseconds = 5000;
/// A screen that has just opened may still be fading in.
constexpr int SettleMilliseconds = 1000;
constexpr int PollMilliseconds = 1;

bool IsAtRest(const std::string& scene)
{
    return Scenes::CurrentName() == scene && Clock::Current().OutsideWorkCount() == 0 && GameBootstrapper::Instance() &&
           GameBootstrapper::Instance()->IsReady();
}

/// What the run waits for, in turn.
enum class Phase
{
    Home,
    HomeDrawn,
    Settings,
    Settling,
    Idle,
};

void RunClient(const std::string& backendUrl, const std::string& dataFolder)
{
    std::string access;
    std::string refresh;
    if (!(std::cin >> access >> refresh))
        throw std::runtime_error("the tokens are missing on standard input");
    auto credentials = std::make_shared<CredentialStore>();
    credentials->Set(SecureStorage::AccessKey, access);
    credentials->Set(SecureStorage::RefreshKey, refresh);

    QQuickWindow window;
    window.resize(WindowWidth, WindowHeight);
    window.show();
    const Game game(window, {.platform = {.backendUrl = backendUrl,
                                          .dataFolder = dataFolder,
                                          .credentials = credentials,
                                          .reachesDesktop = false},
                             .seed = 1});

    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    auto phase = Phase::Home;
    int framesBefore = 0;
    QElapsedTimer since;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        switch (phase)
        {
        case Phase::Home:
            if (!IsAtRest("HomeScene"))
                return;
            // The home screen is usable once the frame that shows it is out.
            framesBefore = frames;
            window.update();
            phase = Phase::HomeDrawn;
            return;
        case Phase::HomeDrawn:
            if (frames == framesBefore)
                return;
            std::cout << "home " << Bench::PeakResidentKiB() << '\n' << std::flush;
            Scenes::Load("SettingsScene");
            phase = Phase::Settings;
            return;
        case Phase::Settings:
            if (!IsAtRest("SettingsScene"))
                return;
            since.start();
            phase = Phase::Settling;
            return;
        case Phase::Settling:
            if (since.elapsed() < SettleMilliseconds)
                return;
            framesBefore = frames;
            since.start();
            phase = Phase::Idle;
            return;
        case Phase::Idle:
            if (since.elapsed() < IdleMilliseconds)
                return;
            std::cout << "idle " << frames - framesBefore << '\n' << std::flush;
            QCoreApplication::quit();
        }
    });
    poll.start(PollMilliseconds);
    if (QGuiApplication::exec() != 0)
        throw std::runtime_error("the client failed");
}
} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"backend", "The backend.", "url"}, {"data", "The data folder.", "folder"}});
    parser.process(application);
    Log::SetSink([](Log::Level level, const std::string& line) {
        if (level != Log::Level::Info)
            Log::WriteToStandardError(level, line);
    });
    try
    {
        RunClient(parser.value("backend").toStdString(), parser.value("data").toStdString());
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "vessalin-bench-client: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
