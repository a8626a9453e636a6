// The client, killed at random moments while it saves and unpacks, always starts again with what it kept.
// VESSALIN_KILL_ROUNDS sets how often, and VESSALIN_KILL_SEED when.

#include "DataManager/UserDataManager.h"
#include "GameBootstrapper.h"
#include "Platform/CredentialStore.h"
#include "Platform/Files.h"
#include "Scenes/Settings/SettingsManager.h"
#include "Support/GameTest.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ; // POSIX declares it in no header.

namespace Vessalin
{
namespace
{
using namespace std::chrono_literals;

constexpr int ShortRun = 4;
constexpr auto BackendVariable = "VESSALIN_KILL_BACKEND";
constexpr auto DataVariable = "VESSALIN_KILL_DATA";
/// The child's longest life, should its parent be gone.
constexpr auto ChildPatience = 120s;
/// Before this the child has barely begun, and by the end it has started up and unpacked, even on a busy machine.
constexpr int ShortestLifeMilliseconds = 200;
constexpr int LongestLifeMilliseconds = 5000;

std::string FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Tokens that outlive the process, as a keyring's would; the client itself never keeps them in a file.
class FileCredentials : public CredentialStore
{
public:
    explicit FileCredentials(std::string path) : path(std::move(path))
    {
        if (Files::Exists(this->path))
            saved = nlohmann::json::parse(Files::Read(this->path));
        for (const auto& [key, secret] : saved.items())
            CredentialStore::Set(key, secret.get<std::string>());
    }

    void Set(const std::string& key, const std::string& secret) override
    {
        CredentialStore::Set(key, secret);
        saved[key] = secret;
        Files::WriteAtomically(path, saved.dump());
    }

    void Delete(const std::string& key) override
    {
        CredentialStore::Delete(key);
        saved.erase(key);
        Files::WriteAtomically(path, saved.dump());
    }

private:
    std::string path;
    nlohmann::json saved = nlohmann::json::object();
};

Driver::Options ClientOn(const std::string& backendUrl, const std::string& dataFolder)
{
    return {.backendUrl = backendUrl,
            .dataFolder = dataFolder,
            .credentials = std::make_shared<FileCredentials>(dataFolder + "/../credentials.json")};
}

/// Runs until start-up ends. A kill between a refresh of the tokens and their saving ends the session, and the
/// guest then signs in again, as a player would; says whether that happened.
bool StartUp(Driver& driver)
{
    bool signedIn = false;
    driver.Until("start-up to end", [&] {
        if (driver.Shows("guestButton"))
        {
            driver.Tap("guestButton");
            signedIn = true;
        }
        return GameBootstrapper::Instance()->IsReady();
    });
    return signedIn;
}

class KillTest : public GameTest
{
protected:
    KillTest() : GameTest({.rich = true}) {}

    /// The child process, which plays with the same data folder and sandbox as this test.
    pid_t Spawn()
    {
        std::vector<std::string> variables{fmt::format("{}={}", BackendVariable, sandbox.Url()),
                                           fmt::format("{}={}", DataVariable, dataFolder)};
        for (char** variable = environ; *variable; ++variable)
            variables.emplace_back(*variable);
        std::vector<char*> environment;
        environment.reserve(variables.size() + 1);
        for (auto& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);

        std::string program = "/proc/self/exe";
        std::string filter = "--gtest_filter=KillStep.ChurnsUntilKilled";
        std::array<char*, 3> arguments{program.data(), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const auto log = dataFolder + "/../child.log";
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int failed =
            posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
            throw std::runtime_error("could not start the client");
        return child;
    }

    /// What the kill cut short, by what it left behind: a bundle half unpacked, or a file half saved.
    void CountLeftovers()
    {
        bool saves = false;
        for (const auto& path : Files::List(dataFolder, "*", Files::Depth::FolderOnly))
            saves = saves || (!path.ends_with(".json") && !path.ends_with(".ini"));
        unpacking += IsUnpacking() ? 1 : 0;
        saving += saves ? 1 : 0;
    }

    bool IsUnpacking() const
    {
        return std::ranges::any_of(std::array{"/media.new", "/static_data.new", "/media.old", "/static_data.old"},
                                   [this](const char* name) { return Files::Exists(dataFolder + name); });
    }

    int unpacking = 0;
    int saving = 0;
    int signedInAgain = 0;

    /// The child's words, for a failure.
    std::string ChildLog() const { return Files::Read(dataFolder + "/../child.log"); }
};

TEST_F(KillTest, StartsAgainWithItsLocksAndSettings)
{
    driver = std::make_unique<Driver>(ClientOn(sandbox.Url(), dataFolder));
    StartUp(*driver);
    const auto characters = UserDataManager::Instance()->Characters().Values();
    ASSERT_GE(characters.size(), 2U);
    const auto locked = characters.front()->id;
    UserDataManager::Instance()->SetCharacterLocked(locked, true);
    SettingsManager::MusicVolume.Set(false);
    SettingsManager::NotifyBazaar.Set(false);
    driver.reset();

    std::mt19937 random(FromEnvironment("VESSALIN_KILL_SEED").empty()
                            ? 1
                            : static_cast<unsigned>(std::stoi(FromEnvironment("VESSALIN_KILL_SEED"))));
    const auto roundsText = FromEnvironment("VESSALIN_KILL_ROUNDS");
    const int rounds = roundsText.empty() ? ShortRun : std::stoi(roundsText);
    for (int round = 0; round < rounds && !HasFailure(); ++round)
    {
        // A new bundle makes the child unpack it as it starts.
        sandbox.Ask("POST", round % 2 == 0 ? "/control/bump-media" : "/control/bump-data");
        const auto child = Spawn();
        const auto born = std::chrono::steady_clock::now();
        const auto life = std::chrono::milliseconds(
            std::uniform_int_distribution(ShortestLifeMilliseconds, LongestLifeMilliseconds)(random));
        // Every other kill waits for the unpacking, which is over too soon to be met by chance often.
        while (round % 2 == 1 && !IsUnpacking() && std::chrono::steady_clock::now() < born + life)
            std::this_thread::sleep_for(1ms);
        if (round % 2 == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 20));
        else
            std::this_thread::sleep_until(born + life);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "The client ended before it was killed:\n" << ChildLog();
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        CountLeftovers();

        driver = std::make_unique<Driver>(ClientOn(sandbox.Url(), dataFolder));
        signedInAgain += StartUp(*driver) ? 1 : 0;
        EXPECT_TRUE(UserDataManager::Instance()->IsCharacterLocked(locked))
            << "after a kill at " << life.count() << " ms";
        EXPECT_FALSE(SettingsManager::MusicVolume.IsOn());
        EXPECT_FALSE(SettingsManager::NotifyBazaar.IsOn());
        driver.reset();
    }
    fmt::print("Killed {} times: {} while unpacking, {} while saving; {} times the guest signed in again.\n", rounds,
               unpacking, saving, signedInAgain);
}

/// The child: unpacks what is new as it starts, then saves over and over, and starts again, until it is killed.
TEST(KillStep, ChurnsUntilKilled)
{
    const auto backend = FromEnvironment(BackendVariable);
    if (backend.empty())
        GTEST_SKIP() << "runs only as the child of KillTest";
    Driver driver(ClientOn(backend, FromEnvironment(DataVariable)));
    const auto deadline = std::chrono::steady_clock::now() + ChildPatience;
    for (bool on = true; std::chrono::steady_clock::now() < deadline; on = !on)
    {
        StartUp(driver);
        for (const auto& [id, character] : UserDataManager::Instance()->Characters())
        {
            if (!UserDataManager::Instance()->IsCharacterLocked(id))
                UserDataManager::Instance()->SetCharacterInCampaign(id, on);
            SettingsManager::NotifyFriends.Set(on);
            SettingsManager::SfxVolume.Set(!on);
        }
        UserDataManager::Instance()->SaveCache();
        driver.Restart();
    }
}
} // namespace
} // namespace Vessalin
