/*
 * Adds a signed-in player and the means to hold the client's store against the backend.
 * CacheDifference is the core: it fetches the sync document with the player's token, brings both
 * sides into a comparable form and returns the patch between them.
 */
#include "Support/PlayerTest.h"

#include "API/helpers/GzipHelper.h"
#include "DataManager/SecureStorage.h"
#include "GameBootstrapper.h"

#include <nlohmann/json.hpp>

namespace Vessalin
{
namespace
{
/// Lists of records become objects by id, and what moves with the clock goes.
nlohmann::json Comparable(const nlohmann::json& value)
{
    if (!value.is_structured())
        return value;
    auto comparable = nlohmann::json::object();
    for (const auto& [key, member] : value.items())
    {
        // An item stack with count 0 is treated as no stack, so a side that keeps it still equals
        // one that dropped it.
        const bool isEmptyStack = member.contains("item_data_id") && member["count"] == 0;
        // A record in a list is keyed by its id, so [{"id":"a"}] becomes an object with the key
        // "a" and order stops mattering. List members without an id keep their index as key, and
        // for them order still counts.
        if (key != "last_updated" && key != "last_login_at" && !isEmptyStack)
            comparable[value.is_array() && member.contains("id") ? member["id"].get<std::string>() : key] =
                Comparable(member);
    }
    return comparable;
}
} // namespace

void PlayerTest::Boot()
{
    Launch();
    driver->Until("start-up to end", [] { return GameBootstrapper::Instance()->IsReady(); }, 10);
}

void PlayerTest::SwitchDevice(const std::string& name)
{
    // Running requests must finish before the credentials change under them.
    driver->Settle();
    credentialsByFolder[dataFolder] = driver->options.credentials;
    dataFolder = firstDataFolder + name;
    // For a device not seen before, the lookup yields an empty pointer, so the driver does not
    // carry over the credentials of the previous one.
    driver->options.credentials = credentialsByFolder[dataFolder];
    Boot();
}

Json PlayerTest::AskAsPlayer(const std::string& method, const std::string& target, const std::string& body)
{
    const auto answer = sandbox.Ask(method, target, body, SecureStorage::LoadTokens().access.value_or(""));
    if (answer.status != 200)
        throw std::runtime_error(fmt::format("{} {}: {}", method, target, answer.body));
    // The sync document arrives compressed, unlike the other answers.
    return Json::Parse(target == "/data/sync" ? GzipHelper::Decompress(answer.body) : answer.body);
}

std::string PlayerTest::CacheDifference()
{
    driver->Settle();
    const auto comparable = [](const UserDataBundle& bundle) {
        return Comparable(nlohmann::json::parse(ToJson(bundle)));
    };
    const auto synced = ReadRecord<UserDataBundle>(AskAsPlayer("GET", "/data/sync"));
    // The store is the source and the backend the target, so the patch lists what the store lacks.
    // Both pass through UserDataBundle, so a field that the bundle does not know is not compared.
    const auto patch = nlohmann::json::diff(comparable(Store().ToBundle()), comparable(*synced));
    return patch.empty() ? "" : "to match the backend, the store would need " + patch.dump();
}
} // namespace Vessalin
