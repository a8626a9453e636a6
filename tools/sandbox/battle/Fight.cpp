/*
 * Runs a battle from the opening skills through its rounds, deciding who acts and when, while
 * Actions works out the moves and Field records them. Openings come before the first StartRound,
 * so their entries belong to round 0. The end isn't written here: the caller still has to call
 * Finish.
 */
#include "sandbox/battle/Fight.h"

#include "sandbox/battle/Actions.h"

#include <algorithm>

namespace Sandbox
{
namespace
{
constexpr int AllOutRound = 5;
constexpr int LastRound = 30;

std::vector<Fighter*> QuickestFirst(Field& field)
{
    auto order = field.Standing(true);
    std::ranges::copy(field.Standing(false), std::back_inserter(order));
    // The sort is stable, so on equal "AGI" the player's fighters go first. The list is fixed for
    // the round: changed speed counts from the next one, and so does a revival of someone who had
    // fallen before it was drawn up.
    std::ranges::stable_sort(order, std::greater(), [](const Fighter* fighter) { return fighter->stats.at("AGI"); });
    return order;
}

bool BothStand(Field& field)
{
    return !field.Standing(true).empty() && !field.Standing(false).empty();
}

/// Lets an affliction take its toll, and tells whether the fighter may act.
bool Endure(Field& field, Actions& actions, Fighter& fighter)
{
    const auto name = fighter.affliction;
    if (name.empty())
        return true;
    // These cost a twelfth of maximum health, 100 of 1200, and leave the turn; the others cost the
    // turn.
    const bool wounds = name == "Poison" || name == "Envenom" || name == "Burn" || name == "Bleed" || name == "Death";
    if (wounds)
        field.Hurt({Step::AfflictionTick, nullptr, &fighter, "", actions.Bearable(fighter, fighter.stats.at("HP") / 12),
                    AfflictionOf(name)});
    else
        field.Write({Step::AfflictionEffect, &fighter});
    // Counted after the toll, so a duration of 1 still takes effect once.
    if (--fighter.afflictedTurns <= 0 && fighter.Stands())
    {
        fighter.affliction.clear();
        field.Write({Step::AfflictionRemoved, nullptr, &fighter});
    }
    return wounds && fighter.Stands();
}
} // namespace

void Fight(World& world, Field& field, const FightRules& rules)
{
    Actions actions(world, field, rules.playerWins);
    for (auto* fighter : QuickestFirst(field))
        if (fighter->Stands() && BothStand(field))
            actions.Open(*fighter);

    while (BothStand(field) && field.Round() < LastRound)
    {
        field.StartRound();
        // Equality writes the entry once, while the doubled fury lasts to the end.
        if (field.Round() == (rules.allOut ? 1 : AllOutRound))
        {
            field.Write({Step::AllOutBattle});
            actions.fury = 2;
        }
        for (auto* fighter : QuickestFirst(field))
            if (fighter->Stands() && BothStand(field) && Endure(field, actions, *fighter))
                actions.TakeTurn(*fighter);
    }
}
} // namespace Sandbox
