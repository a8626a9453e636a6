#include "sandbox/Routes.h"
#include "sandbox/model/Battles.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Stats.h"

namespace Sandbox
{
namespace
{
/// Carries out one effect of an item, and yields the entries for the reply's "effects", but for their kind.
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
    return {Json{{"converted_ids", converted}}};
}

std::vector<Json> RestoreStat(Call& call, const Json& effect)
{
    const char* name = effect.at("effectType") == "RestoreEnergy" ? Stats::Energy : Stats::Morale;
    const auto& stat = Stats::Get(call.world, call.AccountId(), name);
    const int before = stat.at("value");
    if (before >= stat.at("max_value"))
        throw Refusal("That is full already");
    Stats::Restore(call.world, call.AccountId(), name, effect.at("value"));
    return {Json{{"old_value", before}, {"new_value", stat.at("value")}}};
}

std::vector<Json> IncreaseCapacity(Call& call, const Json& effect)
{
    const int before = Stats::Get(call.world, call.AccountId(), Stats::Capacity).at("max_value");
    const int after = before + effect.at("value").get<int>();
    Stats::SetCapacity(call.world, call.AccountId(), after);
    return {Json{{"old_value", before}, {"new_value", after}, {"old_capacity", before}, {"new_capacity", after}}};
}

/// Heals the wounded, or revives the fallen, by the effect's value in percent of their HP.
std::vector<Json> RestoreHealth(Call& call, const Json& effect)
{
    const auto targets =
        effect.at("target") == "SingleFamiliar"
            ? std::vector{&Characters::Owned(call.world, call.AccountId(), call.body.at("target_familiar_id"))}
            : Characters::AllOf(call.world, call.AccountId());
    std::vector<Json> outcomes;
    for (Json* character : targets)
    {
        auto& stats = character->at("current_stats");
        const int most = stats.at("HP");
        const int before = stats.at("currentHP");
        if (before == most || (before == 0) != (effect.at("effectType") == "Revive"))
            continue;
        stats["currentHP"] = std::min(most, before + most * effect.at("value").get<int>() / 100);
        outcomes.push_back(
            {{"target_id", character->at("id")}, {"hp_before", before}, {"hp_after", stats["currentHP"]}});
    }
    if (outcomes.empty())
        throw Refusal("Nobody needs this now");
    return outcomes;
}

struct EffectKind
{
    Effect apply;
    /// The item tables name the kind, and the backend's reply gives it as its number.
    int number;
};

const std::map<std::string, EffectKind> Effects{
    {"RestoreEnergy", {RestoreStat, 0}},
    {"RestoreHP", {RestoreHealth, 1}},
    {"Revive", {RestoreHealth, 2}},
    {"RestoreMorale", {RestoreStat, 3}},
    {"IncreaseCapacity", {IncreaseCapacity, 4}},
    {"ConvertFamiliar", {ConvertFamiliar, 5}},
};

Reply UseItem(Call& call)
{
    const auto accountId = call.AccountId();
    const auto& stackId = call.Param("id");
    const auto& item = Content::Item(Items::Owned(call.world, accountId, stackId).at("item_data_id"));
    auto outcomes = Json::array();
    for (const auto& effect : item.at("itemEffects"))
        if (const auto known = Effects.find(effect.at("effectType")); known != Effects.end())
            for (const auto& outcome : known->second.apply(call, effect))
            {
                Json entry{{"effect_type", known->second.number}};
                entry.update(outcome);
                outcomes.push_back(std::move(entry));
            }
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
