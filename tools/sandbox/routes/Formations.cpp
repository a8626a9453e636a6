/*
 * Lets a player create, rename and fill brigades and change how they stand. Apart from listing and
 * creating, each handler fetches the caller's brigade by reference, edits it in place and replies
 * with its fresh description. Every assignment holds its own copy of a slot record, which ties it
 * to the formation; changing formation and swapping both replace these copies through
 * SlotInColumn, so a character stays in its column.
 */
#include "sandbox/Routes.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Characters.h"

namespace Sandbox
{
namespace
{
constexpr std::size_t MaxBrigades = 5;

Json& AskedFor(Call& call)
{
    return Brigades::Owned(call.world, call.AccountId(), call.Param("id"));
}

// Refuses an empty name or one made of spaces alone. Otherwise the name is kept as given,
// including spaces around it.
std::string NameIn(const Json& body)
{
    const std::string name = body.at("name");
    if (name.find_first_not_of(' ') == std::string::npos)
        throw Refusal("A brigade needs a name");
    return name;
}

/// The formation's slot in the same column as `slot`, in front or in reserve.
Json SlotInColumn(const Json& brigade, const Json& slot, bool active)
{
    // The column is "x". The slots come from the brigade's current formation, while the slot
    // passed in may still belong to the previous one.
    for (const auto& each : Brigades::Formation(brigade.at("formation_id")).at("slots"))
        if (each.at("x") == slot.at("x") && each.at("is_active") == active)
            return each;
    throw Refusal("The formation has no such slot");
}

Reply List(Call& call)
{
    call.AccountId();
    return {{"formations", Brigades::Formations()}};
}

Reply Create(Call& call)
{
    const auto accountId = call.AccountId();
    // Existing brigades are counted before the new one is made, so the fifth is allowed and the
    // sixth refused.
    if (call.world.Where("brigades", "user_id", accountId).size() >= MaxBrigades)
        throw Refusal("You cannot have more brigades");
    return Brigades::Describe(Brigades::Create(call.world, accountId, NameIn(call.body), call.Param("formation")));
}

Reply Rename(Call& call)
{
    auto& brigade = AskedFor(call);
    brigade["name"] = NameIn(call.body);
    return Brigades::Describe(brigade);
}

/// Everybody keeps their column.
Reply ChangeFormation(Call& call)
{
    auto& brigade = AskedFor(call);
    // This has to be set before the loop, because SlotInColumn reads the formation from the
    // brigade.
    brigade["formation_id"] = Brigades::Formation(call.body.at("formation_id")).at("id");
    for (auto& assignment : brigade.at("assignments"))
        assignment["slot"] = SlotInColumn(brigade, assignment.at("slot"), assignment.at("slot").at("is_active"));
    return Brigades::Describe(brigade);
}

// The list in the body replaces all assignments, so an empty list leaves the brigade empty.
Reply Assign(Call& call)
{
    auto& brigade = AskedFor(call);
    brigade.at("assignments").clear();
    for (const auto& entry : call.body.get<std::vector<Json>>())
        Brigades::Assign(call.world, brigade, entry.at("slot_id"),
                         Characters::Owned(call.world, call.AccountId(), entry.at("playerCharacter_id")).at("id"));
    return Brigades::Describe(brigade);
}

// Moves one character between the front and the reserve of its column. Whoever holds the target
// slot takes the vacated one; if it is empty, only the one character moves.
Reply Swap(Call& call)
{
    auto& brigade = AskedFor(call);
    auto& assignments = brigade.at("assignments");
    const auto moved = std::find_if(assignments.begin(), assignments.end(),
                                    [&](const Json& each) { return each.at("id") == call.Param("assignment"); });
    if (moved == assignments.end())
        throw Refusal("Assignment not found", 404);

    const auto from = moved->at("slot");
    const auto to = SlotInColumn(brigade, from, !from.at("is_active"));
    // The occupant has to move before the character itself. In the other order the loop would find
    // the moved character in the target slot and send it back.
    for (auto& assignment : assignments)
        if (assignment.at("slot") == to)
            assignment["slot"] = from;
    (*moved)["slot"] = to;
    return Brigades::Describe(brigade);
}

void AddFormationRoutes(Routes& routes)
{
    routes.Get("/formation/", List);
    routes.Post("/formation/brigade/from-formation/{formation}", Create);
    routes.Put("/formation/brigade/{id}/rename", Rename);
    routes.Put("/formation/brigade/{id}/formation", ChangeFormation);
    routes.Post("/formation/brigade/{id}/assign", Assign);
    routes.Post("/formation/brigade/{id}/swap/{assignment}", Swap);
}
} // namespace

SANDBOX_ROUTES(AddFormationRoutes);
} // namespace Sandbox
