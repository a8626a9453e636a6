// Dismissing, evolving and empowering characters.

#include "sandbox/Routes.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Rituals.h"

#include <fmt/core.h>

namespace Sandbox
{
namespace
{
// Multiplied by the rarity before the evolution: a character of rarity 3 pays 3 * 2000 = 6000
// gold.
constexpr int EvolutionCostPerRarity = 2000;
constexpr int FullLevelBonusPercent = 10;
constexpr int UsualBonusPercent = 5;
constexpr int MostCrystals = 10;

// Takes an array of objects with an "id", and pays the summed worth of the dismissed characters in
// one grant.
Reply Sell(Call& call)
{
    const auto accountId = call.AccountId();
    if (!call.body.is_array() || call.body.empty())
        throw Refusal("Name the familiars to dismiss", 422);

    int gold = 0;
    // Consume hands back the character it takes, so its type and worth can still be read.
    for (const auto& entry : call.body)
        gold += Characters::TypeOf(Rituals::Consume(call.world, accountId, entry.at("id"))).at("worth").get<int>();
    Items::Grant(call.world, accountId, Content::Gold, gold);
    return {{"gold", gold},
            {"message", call.body.size() == 1
                            ? "Your familiar has gone its own way."
                            : fmt::format("{} familiars have gone their own way.", call.body.size())}};
}

// Follows "nextEvolution" until it meets the later type or the chain ends with an empty name. A
// type counts as growing into itself. With A evolving to B and B to C, A grows into C but C does
// not grow into A. The chain must not loop, or the recursion would not end.
bool GrowsInto(const Json& type, const Json& later)
{
    return type.at("id") == later.at("id") || (!type.at("nextEvolution").get<std::string>().empty() &&
                                               GrowsInto(Content::Character(type.at("nextEvolution")), later));
}

/// The evolved character keeps its id, level and skills.
Reply Evolve(Call& call)
{
    const auto accountId = call.AccountId();
    auto& spawn = Rituals::Subject(call.world, accountId, call.Param("spawn"));
    // Kept by value, because the seed's level and type are needed after it has been consumed.
    const auto seed = Rituals::Consume(call.world, accountId, call.Param("seed"), spawn.at("id"));
    const auto& type = Characters::TypeOf(spawn);
    const auto& seedType = Characters::TypeOf(seed);
    // The seed must be of the spawn's own type or an earlier stage of it, and the spawn must have
    // a stage left to reach.
    if (type.at("nextEvolution").get<std::string>().empty() || !GrowsInto(seedType, type))
        throw Refusal("These two cannot evolve together");
    Items::Spend(call.world, accountId, Content::Gold, type.at("rarity").get<int>() * EvolutionCostPerRarity);

    const auto& next = Content::Character(type.at("nextEvolution"));
    spawn["character_data_id"] = next.at("id");
    // Only skills that the old type lacked are learned. Whole asset records are compared, so one
    // that differs in any field counts as new.
    for (const auto& asset : next.at("skill_assets"))
    {
        if (std::ranges::count(type.at("skill_assets"), asset) == 0)
            Characters::Learn(call.world, spawn, asset.at("skill_name"));
    }
    // This precedes the bonus, which is a percentage of the current stats and should build on
    // those of the evolved type.
    Characters::Recalculate(call.world, spawn);

    // Full level is measured against the seed's own rarity, not the spawn's.
    const bool fullLevel = seed.at("level") == Content::MaxLevel(seedType.at("rarity"));
    const int percent = fullLevel ? FullLevelBonusPercent : UsualBonusPercent;
    // Integer division rounds the bonus down: 5 percent of 119 is 595 / 100 = 5, and of 19 it is
    // 0.
    for (const char* stat : Content::StatNames)
        Characters::AddBonus(call.world, spawn, stat, spawn.at("current_stats").at(stat).get<int>() * percent / 100);
    return spawn;
}

Reply ApplyCrystals(Call& call)
{
    const auto accountId = call.AccountId();
    auto& character = Rituals::Subject(call.world, accountId, call.body.at("character_id"));
    for (const auto& entry : call.body.at("crystals"))
    {
        // The request names an owned item, which leads to its item data and from there to the name
        // that identifies the crystal.
        const std::string name =
            Content::Item(Items::Owned(call.world, accountId, entry.at("userItem_id")).at("item_data_id"))
                .at("item_name");
        const auto* crystal = std::ranges::find(Content::Crystals, name);
        if (crystal == Content::Crystals.end())
            throw Refusal(name + " is no crystal");

        // The crystal's position in Content::Crystals picks its counter in CrystalKeys, so the two
        // lists must keep the same order.
        auto& applied = character.at(Characters::CrystalKeys.at(crystal - Content::Crystals.begin()));
        const int amount = entry.at("amount");
        // Subtracting from the limit avoids the overflow that adding a huge amount could cause.
        // With 7 applied, at most 3 more fit. The counter is a reference into the character, so
        // repeated entries of one kind in a request add up.
        if (amount < 1 || amount > MostCrystals - applied.get<int>())
            throw Refusal("A character takes ten crystals of each kind");
        Items::Spend(call.world, accountId, name, amount);
        applied = applied.get<int>() + amount;
    }
    Characters::Recalculate(call.world, character);
    return character;
}

void AddCharacterRitualRoutes(Routes& routes)
{
    routes.Post("/characters/sell", Sell);
    routes.Post("/characters/evolve/{spawn}/{seed}", Evolve);
    routes.Post("/crystals/apply", ApplyCrystals);
}
} // namespace

SANDBOX_ROUTES(AddCharacterRitualRoutes);
} // namespace Sandbox
