// The static data and the media. Every version after the first differs from it in a way that a player can see.

#include "sandbox/Archives.h"
#include "sandbox/Routes.h"
#include "sandbox/content/Content.h"
#include "sandbox/content/Table.h"

#include <fmt/core.h>

namespace Sandbox
{
namespace
{
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr int FirstVersion = 1;

/// Later versions add their number to the heroes' names: "Aldren the Oathbound v2".
std::string PackData(int version)
{
    Entries entries;
    const auto add = [&](const char* folder, const Json& record) {
        entries.emplace_back(fmt::format("{}/{}.json", folder, record.at("id").get<std::string>()), record.dump());
    };
    for (const auto& type : Content::Characters())
    {
        if (version == FirstVersion || type.at("rarity") != Content::Hero)
        {
            add("characters", type);
            continue;
        }
        auto renamed = type;
        renamed["characterName"] = fmt::format("{} v{}", type.at("characterName").get<std::string>(), version);
        add("characters", renamed);
    }
    for (const auto& skill : Content::Skills())
        add("skills", skill);
    for (const auto& item : Content::Items())
        add("items", item);
    return MakeZip(entries);
}

/// Each later version passes every portrait on to the type before it.
std::string PackMedia(int version)
{
    Entries entries;
    const auto& types = Content::Characters();
    const auto portrait = [&](std::size_t at) {
        return "characters/" + types[at % types.size()].at("character_sprite").get<std::string>();
    };
    for (std::size_t at = 0; at < types.size(); ++at)
        entries.emplace_back(portrait(at), Content::ReadFile(portrait(at + version - FirstVersion)));
    for (const auto& item : Content::Items())
    {
        const auto icon = "items/" + item.at("item_name").get<std::string>() + ".png";
        entries.emplace_back(icon, Content::ReadFile(icon));
    }
    return MakeZip(entries);
}

void AddBundle(Routes& routes, const std::string& name, std::string (*pack)(int))
{
    const auto key = name + "_version";
    const auto version = [key](const Call& call) { return call.world.document.value(key, FirstVersion); };
    routes.Get("/" + name + "/version",
               [=](Call& call) -> Reply { return {{"data_version", std::to_string(version(call))}}; });
    routes.Get("/" + name + "/bundle",
               [=](Call& call) { return Reply::Bytes(pack(version(call)), "application/zip"); });
    routes.Post("/control/bump-" + name, [=](Call& call) {
        call.world.document[key] = version(call) + 1;
        return Reply();
    });
}

void AddBundleRoutes(Routes& routes)
{
    AddBundle(routes, "data", PackData);
    AddBundle(routes, "media", PackMedia);
}
} // namespace

SANDBOX_ROUTES(AddBundleRoutes);
} // namespace Sandbox
