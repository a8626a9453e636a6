#include "sandbox/Routes.h"
#include "sandbox/model/Battles.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"

namespace Sandbox
{
namespace
{
/// Carries out one effect of an item, and yields the entries for the reply's "effects".
using Effect = std::vector<Json> (*)(Call& call, const Json& effect);

/// Each captive comes over with the effect's value as its chance, as long as there is room.
std::vector<Json> ConvertFamiliar(Call& call, const Json& effect)
{
    auto& world = call.world;
    const auto accountId = call.AccountId();
    const auto captives = Battles::TakeCaptives(world, accountId);
    if (captives.empty())
        throw Refusal("There are no captives to convert");
    Characters::RequireRoom(world, accountId);

    auto converted = Json::array();
    for (const auto& id : captives)
    {
        if (Characters::FreeRoom(world, accountId) == 0 || world.Roll(0, 99) >= effect.at("value").get<double>() * 100)
            continue;
        Characters::Transfer(world, Characters::Get(world, id), accountId);
        converted.push_back(id);
    }
    return {Json{{"effect_type", effect.at("effectType")}, {"converted_ids", converted}}};
}

const std::map<std::string, Effect> Effects{
    {"ConvertFamiliar", ConvertFamiliar},
};

Reply UseItem(Call& call)
{
    const auto accountId = call.AccountId();
    const auto& stackId = call.Param("id");
    const auto& item = Content::Item(Items::Owned(call.world, accountId, stackId).at("item_data_id"));
    auto outcomes = Json::array();
    for (const auto& effect : item.at("itemEffects"))
        if (const auto known = Effects.find(effect.at("effectType")); known != Effects.end())
            std::ranges::move(known->second(call, effect), std::back_inserter(outcomes));
    if (outcomes.empty())
        throw Refusal("This item cannot be used");

    Items::Spend(call.world, accountId, item.at("id"), 1);
    return {{"item_id", stackId},
            {"item_name", item.at("item_name")},
            {"remaining_count", Items::Count(call.world, accountId, item.at("id"))},
            {"effects", outcomes}};
}

void AddItemUseRoutes(Routes& routes)
{
    routes.Post("/items/use/{id}", UseItem);
}
} // namespace

SANDBOX_ROUTES(AddItemUseRoutes);
} // namespace Sandbox
