#pragma once

#include "DataManager/UserDataManager.h"
#include "Support/GameTest.h"

namespace Vessalin
{
/// A game test with a signed-in player, who is well stocked unless the options say otherwise.
class PlayerTest : public GameTest
{
protected:
    explicit PlayerTest(const Sandbox::Options& options = {.rich = true}) : GameTest(options) {}

    /// Launches the client, or restarts it, and waits until start-up has ended.
    void Boot();
    /// Restarts on another device, which on its first start gets a guest account of its own. The first
    /// device's name is the empty text.
    void SwitchDevice(const std::string& name);

    static UserDataManager& Store() { return *UserDataManager::Instance(); }
    /// Calls the sandbox directly with the player's token; throws unless it agrees.
    Json AskAsPlayer(const std::string& method, const std::string& target, const std::string& body = {});
    /// How the store differs from the sandbox's sync document, order and time stamps aside; empty when they agree.
    std::string CacheDifference();

private:
    std::string firstDataFolder = dataFolder;
    std::map<std::string, std::shared_ptr<CredentialStore>> credentialsByFolder;
};
} // namespace Vessalin
