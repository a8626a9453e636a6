// Measures the client's speed against a floor measured in the same run, an empty Qt Quick window, and prints one
// "name value" line for each figure; what they compare goes to standard error. See docs/testing.md.
//
//   vessalin-bench [--runs N] [--only NAME]...

#include "DataManager/SecureStorage.h"
#include "Engine/Log.h"
#include "Platform/CredentialStore.h"
#include "bench/Figures.h"
#include "bench/Program.h"
#include "bench/Statistics.h"
#include "drive/OffscreenWindow.h"
#include "sandbox/Tokens.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <atomic>
#include <iostream>

namespace
{
using namespace Vessalin;
using namespace Vessalin::Bench;

std::atomic<bool> sawDefect = false;

void LogProblems(Log::Level level, const std::string& line)
{
    if (level == Log::Level::Defect)
        sawDefect = true;
    if (level != Log::Level::Info)
        Log::WriteToStandardError(level, line);
}

void Report(const std::string& line)
{
    std::cerr << "bench: " << line << '\n';
}

/// A new session for the player of `accessToken`, as "access refresh".
std::string NewTokens(Sandbox::Server& sandbox, const std::string& accountId)
{
    std::string tokens;
    sandbox.WithWorld([&](Sandbox::World& world) {
        const auto pair = Sandbox::Tokens::Issue(world, accountId);
        tokens = pair.at("access_token").get<std::string>() + " " + pair.at("refresh_token").get<std::string>();
    });
    return tokens;
}

struct Starts
{
    /// To the first frame, or to a usable home screen.
    double seconds = 0;
    double peakKiB = 0;
    double idleFrames = 0;
};

/// A program to start, and what it prints once it is ready.
struct Program
{
    std::function<std::map<std::string, Printed>()> start;
    std::string ready;
};

/// The medians of `runs` starts of each program, after one of each that fills the caches. The programs take turns,
/// so that a machine that grows busier or quieter meanwhile weighs on all of them alike.
std::vector<Starts> MedianStarts(int runs, const std::vector<Program>& programs)
{
    struct Samples
    {
        std::vector<double> seconds;
        std::vector<double> peaks;
        std::vector<double> idle;
    };
    std::vector<Samples> samples(programs.size());
    for (int run = -1; run < runs; ++run)
        for (std::size_t index = 0; index < programs.size(); ++index)
        {
            const auto& [start, ready] = programs[index];
            const auto printed = start();
            if (run < 0)
                continue;
            if (!printed.contains(ready))
                throw std::runtime_error("a start printed no " + ready);
            samples[index].seconds.push_back(printed.at(ready).seconds);
            samples[index].peaks.push_back(printed.at(ready).value);
            samples[index].idle.push_back(printed.contains("idle") ? printed.at("idle").value : 0);
        }
    std::vector<Starts> medians;
    medians.reserve(samples.size());
    for (const auto& [seconds, peaks, idle] : samples)
        medians.push_back({Median(seconds), Median(peaks), Median(idle)});
    return medians;
}

void PrintFigure(const std::string& name, double value)
{
    std::cout << name << ' ' << fmt::format("{:.2f}", value) << '\n' << std::flush;
}

struct StartFigures
{
    double launchRatio = 0;
    double memoryRatio = 0;
    double idleFrames = 0;
};

/// What the programs started apart run with.
QProcessEnvironment ProgramEnvironment(const QString& scratch)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QML_DISABLE_DISK_CACHE"); // A player's client keeps its compiled QML.
    environment.insert("XDG_CACHE_HOME", scratch + "/cache");
    return environment;
}

std::map<std::string, Printed> StartFloor(const QProcessEnvironment& environment)
{
    return RunProgram(QCoreApplication::applicationDirPath() + "/vessalin-floor", {}, "", environment);
}

/// The client's starts and peak memory against the floor's, and its idle frames.
StartFigures MeasureStarts(Sandbox::Server& sandbox, const std::string& accountId, const std::string& dataFolder,
                           const QString& scratch, int runs)
{
    const auto environment = ProgramEnvironment(scratch);
    const auto programs = QCoreApplication::applicationDirPath();
    const auto medians = MedianStarts(runs, {{[&] { return StartFloor(environment); }, "frame"},
                                             {[&] {
                                                  return RunProgram(programs + "/vessalin-bench-client",
                                                                    {"--backend", QString::fromStdString(sandbox.Url()),
                                                                     "--data", QString::fromStdString(dataFolder)},
                                                                    NewTokens(sandbox, accountId) + "\n", environment);
                                              },
                                              "home"}});
    const auto& floor = medians.at(0);
    const auto& client = medians.at(1);
    Report(fmt::format("the floor's first frame after {:.0f} ms, peak {:.0f} KiB; the client's home after {:.0f} ms, "
                       "peak {:.0f} KiB",
                       floor.seconds * 1000, floor.peakKiB, client.seconds * 1000, client.peakKiB));
    return {client.seconds / floor.seconds, client.peakKiB / floor.peakKiB, client.idleFrames};
}

/// `only` names the figures to measure, all when empty.
int Measure(int runs, const QStringList& only)
{
    const auto wanted = [&](const char* name) { return only.isEmpty() || only.contains(name); };
    const QTemporaryDir scratch;
    const auto dataFolder = (scratch.path() + "/data").toStdString();
    Sandbox::Server sandbox({.rich = true});
    auto credentials = std::make_shared<CredentialStore>();

    // A returning player: signed in, the content downloaded, the stories told.
    std::string accountId;
    {
        Driver driver({.backendUrl = sandbox.Url(), .dataFolder = dataFolder, .credentials = credentials});
        PlayToHome(driver);
        driver.Settle();
        sandbox.WithWorld([&](Sandbox::World& world) {
            accountId = Sandbox::Tokens::AccountOf(world, SecureStorage::LoadTokens().access.value_or(""));
        });
    }

    StartFigures starts;
    if (wanted("launch_ratio") || wanted("memory_ratio") || wanted("idle_frames"))
        starts = MeasureStarts(sandbox, accountId, dataFolder, scratch.path(), runs);

    const auto tokens = QString::fromStdString(NewTokens(sandbox, accountId)).split(' ');
    credentials->Set(SecureStorage::AccessKey, tokens.value(0).toStdString());
    credentials->Set(SecureStorage::RefreshKey, tokens.value(1).toStdString());
    Driver driver({.backendUrl = sandbox.Url(), .dataFolder = dataFolder, .credentials = credentials, .draws = true});
    PlayToHome(driver);
    const auto environment = ProgramEnvironment(scratch.path());
    Session session{.sandbox = sandbox, .driver = driver, .runs = runs, .floorStart = [&] {
                        return StartFloor(environment).at("frame").seconds;
                    }};
    const std::vector<std::pair<const char*, std::function<double()>>> figures{
        {"launch_ratio", [&] { return starts.launchRatio; }},
        {"memory_ratio", [&] { return starts.memoryRatio; }},
        {"battle_frame_ratio", [&] { return BattleFrameRatio(session); }},
        {"map_frame_ratio", [&] { return MapFrameRatio(session); }},
        {"scene_open_frames", [&] { return SceneOpenFrames(session); }},
        {"scene_open_ratio", [&] { return SceneOpenRatio(session); }},
        {"scene_build_ratio", [&] { return SceneBuildRatio(session); }},
        {"roster_scaling", [&] { return RosterScaling(session); }},
        {"memory_growth_percent", [&] { return MemoryGrowthPercent(session); }},
        {"idle_frames", [&] { return starts.idleFrames; }},
    };
    for (const auto& [name, measure] : figures)
        if (wanted(name))
            PrintFigure(name, measure());
    return sawDefect ? EXIT_FAILURE : EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
{
    OffscreenWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({
        {"runs", "Measure each figure this many times, and print the medians.", "count", "5"},
        {"only", "Measure only this figure; may be given more than once.", "name"},
    });
    parser.process(application);
    Log::SetSink(LogProblems);
    try
    {
        return Measure(std::max(1, parser.value("runs").toInt()), parser.values("only"));
    }
    catch (const std::exception& error)
    {
        std::cerr << "vessalin-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
