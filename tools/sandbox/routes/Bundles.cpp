// The static data and the media. Every version after the first differs from it in a way that a player can see.
// After "long-names" every name that a player reads is long, to see that the screens elide or wrap it.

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
constexpr auto LongNamesKey = "long_names";

/// How often the bundle was bumped for a visible change: the one for the long names does not count.
int Edition(int version, bool longNames)
{
    return version - FirstVersion - (longNames ? 1 : 0);
}

/// Gold keeps its name, which the client looks for.
std::string ItemName(const Json& item, bool longNames)
{
    const std::string name = item.at("item_name");
    return longNames && name != Content::Gold ? name + " from the Deep Halls under the Mountain" : name;
}

/// Later editions add their number to the heroes' names: "Aldren the Oathbound v2".
std::string PackData(int version, bool longNames)
{
    const int edition = Edition(version, longNames);
    Entries entries;
    const auto add = [&](const char* folder, const Json& record) {
        entries.emplace_back(fmt::format("{}/{}.json", folder, record.at("id").get<std::string>()), record.dump());
    };
    for (const auto& type : Content::Characters())
    {
        auto renamed = type;
        if (edition > 0 && type.at("rarity") == Content::Hero)
            renamed["characterName"] =
                fmt::format("{} v{}", type.at("characterName").get<std::string>(), FirstVersion + edition);
        if (longNames)
            renamed["characterName"] = renamed.at("characterName").get<std::string>() + " of the Northern Marches";
        add("characters", renamed);
    }
    for (const auto& skill : Content::Skills())
        add("skills", skill);
    for (const auto& item : Content::Items())
    {
        auto renamed = item;
        renamed["item_name"] = ItemName(item, longNames);
        add("items", renamed);
    }
    return MakeZip(entries);
}

/// Each later edition passes every portrait on to the type before it.
std::string PackMedia(int version, bool longNames)
{
    Entries entries;
    const auto& types = Content::Characters();
    const auto portrait = [&](std::size_t at) {
        return "characters/" + types[at % types.size()].at("character_sprite").get<std::string>();
    };
    const int edition = Edition(version, longNames);
    for (std::size_t at = 0; at < types.size(); ++at)
        entries.emplace_back(portrait(at), Content::ReadFile(portrait(at + edition)));
    for (const auto& item : Content::Items())
    {
        const auto icon = "items/" + item.at("item_name").get<std::string>() + ".png";
        entries.emplace_back("items/" + ItemName(item, longNames) + ".png", Content::ReadFile(icon));
    }
    return MakeZip(entries);
}

int Version(const World& world, const std::string& bundle)
{
    return world.document.value(bundle + "_version", FirstVersion);
}

void Bump(World& world, const std::string& bundle)
{
    world.document[bundle + "_version"] = Version(world, bundle) + 1;
}

void AddBundle(Routes& routes, const std::string& name, std::string (*pack)(int, bool))
{
    routes.Get("/" + name + "/version",
               [=](Call& call) -> Reply { return {{"data_version", std::to_string(Version(call.world, name))}}; });
    routes.Get("/" + name + "/bundle", [=](Call& call) {
        return Reply::Bytes(pack(Version(call.world, name), call.world.document.value(LongNamesKey, false)),
                            "application/zip");
    });
    routes.Post("/control/bump-" + name, [=](Call& call) {
        Bump(call.world, name);
        return Reply();
    });
}

/// Players, brigades, familiars and items. Names that are stored are lengthened once; the bundles follow.
Reply LengthenNames(Call& call)
{
    if (call.world.document.value(LongNamesKey, false))
        return {};
    call.world.document[LongNamesKey] = true;
    for (auto& [id, profile] : call.world.Table("profiles").items())
        profile["username"] = profile.at("username").get<std::string>() + "Featherstonehaugh";
    for (auto& [id, brigade] : call.world.Table("brigades").items())
        brigade["name"] = brigade.at("name").get<std::string>() + " of the Long Road to the Sunken Gate";
    Bump(call.world, "data");
    Bump(call.world, "media");
    return {};
}

void AddBundleRoutes(Routes& routes)
{
    AddBundle(routes, "data", PackData);
    AddBundle(routes, "media", PackMedia);
    routes.Post("/control/long-names", LengthenNames);
}
} // namespace

SANDBOX_ROUTES(AddBundleRoutes);
} // namespace Sandbox
