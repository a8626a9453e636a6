/*
 * Offers a fixed set of formations and keeps brigades as rows that name a formation and list who
 * stands in which slot. `Assign` is where an assignment is made and checked, and `Fill` goes
 * through it for each character. An assignment carries a copy of the whole slot record, which is
 * later compared by value with the formation's slots, so the two must stay equal.
 */
#include "sandbox/model/Brigades.h"

#include <fmt/core.h>

#include <array>

namespace Sandbox::Brigades
{
namespace
{
constexpr std::size_t Columns = 5;

// The values index the row names and are divided by `Back` to give "y", so they must start at 0
// and run from front to back.
enum Depth
{
    Front,
    Middle,
    Back
};

Json MakeFormation(const std::string& id, const std::string& name, const std::array<Depth, Columns>& depths)
{
    constexpr std::array rows{"front", "middle", "back"};
    auto slots = Json::array();
    // Active slots come first, which makes indexes 0 to 4 the front and 5 to 9 the reserve; the
    // order in `Fill` counts on that.
    for (const bool active : {true, false})
    {
        // "x" runs 0, 0.25, 0.5, 0.75, 1, and `Middle` gives a "y" of 0.5. A reserve slot has the
        // same place and row as the front slot of its column.
        for (std::size_t column = 0; column < Columns; ++column)
            slots.push_back({{"id", fmt::format("{}-{}-{}", id, active ? "front" : "reserve", column + 1)},
                             {"x", static_cast<double>(column) / (Columns - 1)},
                             {"y", static_cast<double>(depths[column]) / static_cast<double>(Back)},
                             {"row", rows[depths[column]]},
                             {"is_active", active}});
    }
    return {{"id", id}, {"formation_name", name}, {"unlock_campaign_id", ""}, {"slots", slots}};
}

// Returns a reference into `records`, which must therefore outlive the result.
template <class Records>
const Json& ById(const Records& records, const std::string& id, const std::string& what)
{
    for (const Json& record : records)
    {
        if (record.at("id") == id)
            return record;
    }
    throw Refusal(what + " not found", 404);
}
} // namespace

const std::vector<Json>& Formations()
{
    // Built once, on the first call, so references to a formation or its slots stay valid for the
    // rest of the run.
    static const std::vector<Json> formations{MakeFormation("line", "Line", {Middle, Middle, Middle, Middle, Middle}),
                                              MakeFormation("wedge", "Wedge", {Back, Middle, Front, Middle, Back}),
                                              MakeFormation("valley", "Valley", {Front, Middle, Back, Middle, Front}),
                                              MakeFormation("stair", "Stair", {Front, Front, Middle, Back, Back}),
                                              MakeFormation("fangs", "Fangs", {Back, Front, Back, Front, Back})};
    return formations;
}

const Json& Formation(const std::string& formationId)
{
    return ById(Formations(), formationId, "Formation");
}

Json& Create(World& world, const std::string& ownerId, const std::string& name, const std::string& formationId)
{
    // Looking the formation up refuses an unknown id before any row is made.
    return world.Insert("brigades", {{"user_id", ownerId},
                                     {"name", name},
                                     {"formation_id", Formation(formationId).at("id")},
                                     {"assignments", Json::array()}});
}

Json& Get(World& world, const std::string& brigadeId)
{
    return world.Row("brigades", brigadeId, "Brigade");
}

Json& Owned(World& world, const std::string& accountId, const std::string& brigadeId)
{
    return world.OwnedRow("brigades", brigadeId, "Brigade", accountId);
}

Json Describe(const Json& brigade)
{
    // A copy, so that the formation does not end up in the stored row.
    auto record = brigade;
    record["formation"] = Formation(brigade.at("formation_id"));
    return record;
}

void Assign(World& world, Json& brigade, const std::string& slotId, const std::string& characterId)
{
    const auto& slot = ById(Formation(brigade.at("formation_id")).at("slots"), slotId, "Slot");
    auto& assignments = brigade.at("assignments");
    for (const auto& assignment : assignments)
    {
        // Every assignment is checked before the new one is added, so a refusal leaves the brigade
        // as it was.
        if (assignment.at("slot") == slot || assignment.at("playerCharacter_id") == characterId)
            throw Refusal("A slot takes one character, and a character one slot");
    }
    assignments.push_back(
        {{"id", world.NewId()}, {"brigade_id", brigade.at("id")}, {"slot", slot}, {"playerCharacter_id", characterId}});
}

void Fill(World& world, Json& brigade, const std::vector<std::string>& characterIds)
{
    // Three characters take slots 2, 1 and 3; a sixth takes 7, the middle of the reserve. The
    // table has ten entries, and `at` throws for an eleventh character.
    constexpr std::array<std::size_t, Columns * 2> order{2, 1, 3, 0, 4, 7, 6, 8, 5, 9};
    const auto& slots = Formation(brigade.at("formation_id")).at("slots");
    // Must come first, since `Assign` would refuse the slots and characters already present.
    brigade.at("assignments").clear();
    for (std::size_t at = 0; at < characterIds.size(); ++at)
        Assign(world, brigade, slots.at(order.at(at)).at("id"), characterIds[at]);
}

void Withdraw(World& world, const std::string& characterId)
{
    // Goes through the brigades of all owners, and may leave one with no assignments, which
    // `Campaigns::Start` refuses.
    for (auto& brigade : world.Table("brigades"))
        std::erase_if(brigade.at("assignments").get_ref<Json::array_t&>(),
                      [&](const Json& assignment) { return assignment.at("playerCharacter_id") == characterId; });
}
} // namespace Sandbox::Brigades
