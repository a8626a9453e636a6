/*
 * Runs the client through a Driver against the test's own sandbox and turns what the client logs
 * into test failures. Player actions share one pattern: Approach waits until the target can be
 * reached, the driver acts, and Settle lets the consequences finish before the test goes on. The
 * log sink collects defects and escaped failures during the test, and the destructor reports those
 * that no test has taken.
 */
#include "Support/GameTest.h"

#include "Platform/Files.h"

#include <algorithm>
#include <filesystem>

namespace Vessalin
{
namespace
{
constexpr double TapPatience = 30;
constexpr std::size_t LongestLog = 50000;

std::string NewScratchFolder()
{
    // mkdtemp fills in the six X in place and creates the folder, so the returned path is the one
    // that now exists.
    auto path = (std::filesystem::temp_directory_path() / "vessalin-test-XXXXXX").string();
    if (!mkdtemp(path.data()))
        throw std::runtime_error("could not make a scratch folder");
    return path;
}
} // namespace

GameTest::GameTest(const Sandbox::Options& options) : sandbox(options), scratchFolder(NewScratchFolder())
{
    // Set here and not in the initialiser list, because dataFolder is declared, and so
    // initialised, before scratchFolder.
    dataFolder = scratchFolder + "/data";
    Log::SetSink([this](Log::Level level, const std::string& line) {
        logLines.push_back(line);
        if (logLines.size() > LongestLog)
            logLines.pop_front();
        if (level == Log::Level::Defect)
            defects.push_back(line);
        // Recognised by the opening words alone, so this text must match the one that the client
        // logs.
        if (line.starts_with("Unhandled failure"))
            escapedFailures.push_back(line);
    });
}

GameTest::~GameTest()
{
    // The client goes first, while the sink still listens, so defects during its shutdown count as
    // well. The sink goes next, or the lines written below would be added to the very list being
    // walked.
    driver.reset();
    Log::SetSink({});
    for (const auto& defect : defects)
        ADD_FAILURE() << "Defect: " << defect;
    for (const auto& failure : escapedFailures)
        ADD_FAILURE() << failure;
    // Comes after the reports above, since these make HasFailure true and so bring out the log as
    // well.
    if (HasFailure())
        for (const auto& line : logLines)
            Log::Write(Log::Level::Info, line);
    std::filesystem::remove_all(scratchFolder);
}

void GameTest::Launch(const std::string& scene)
{
    // A later launch reuses the driver and its other options, and reads dataFolder afresh, which
    // is how a test can move to another folder.
    if (driver)
    {
        driver->options.firstScene = scene;
        driver->options.dataFolder = dataFolder;
        driver->Restart();
        return;
    }
    driver = std::make_unique<Driver>(Driver::Options{
        .backendUrl = sandbox.Url(), .dataFolder = dataFolder, .firstScene = scene, .heldRequests = [this] {
            return sandbox.HeldCount();
        }});
}

void GameTest::Approach(const std::string& target)
{
    const auto reachable = [&] {
        // Tried again at each check, so a target that appears late or moves is still scrolled into
        // reach.
        if (driver->Shows(target) && !driver->CanReach(target))
            driver->Reveal(target);
        return driver->CanReach(target);
    };
    driver->Until(target + " within reach", reachable, std::min(TapPatience, driver->options.patience));
}

void GameTest::Tap(const std::string& target)
{
    Approach(target);
    driver->Tap(target);
    driver->Settle();
}

void GameTest::Hold(const std::string& target)
{
    Approach(target);
    driver->Hold(target);
    driver->Settle();
}

void GameTest::Type(const std::string& target, const std::string& text)
{
    Approach(target);
    driver->Type(target, text);
    driver->Settle();
}

void GameTest::UntilGone(const std::string& target)
{
    driver->Until(target + " to go", [&] { return !Shows(target); });
}

std::string GameTest::Banner()
{
    return Shows("bannerText") ? TextOf("bannerText") : "";
}

std::vector<std::string> GameTest::LinesLogged(const std::string& text) const
{
    std::vector<std::string> lines;
    std::ranges::copy_if(logLines, std::back_inserter(lines),
                         [&](const auto& line) { return line.find(text) != std::string::npos; });
    return lines;
}

bool GameTest::StoredOnDisk(const std::string& text) const
{
    return std::ranges::any_of(Files::List(dataFolder, "*", Files::Depth::WithSubfolders),
                               [&](const auto& path) { return Files::Read(path).find(text) != std::string::npos; });
}
} // namespace Vessalin
