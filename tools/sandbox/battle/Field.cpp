/*
 * Owns the fighters and writes the battle down as a list of numbered entries. Hurt, Restore and
 * Drain change health and go through Write, which gives each line its id, round and chain. Callers
 * pass the returned root on to later entries to tie them to the same chain. Snapshots from the
 * constructor and from Finish frame the log in the result.
 */
#include "sandbox/battle/Field.h"

#include <algorithm>

namespace Sandbox
{
namespace
{
Json IdOf(const Fighter* fighter)
{
    return fighter ? Json(fighter->id) : Json();
}

bool IsAttack(Step step)
{
    return step == Step::NormalAttack || step == Step::SkillAttack || step == Step::CoopAttack;
}

int NumberOf(const std::string& name, const std::vector<std::string>& names)
{
    // The place in the list is the number sent to the client, so the lists must keep their order.
    // With the stats, "ATK" is 0 and "WIS" is 2.
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::logic_error("Unknown stat or affliction: " + name);
    return static_cast<int>(found - names.begin());
}
} // namespace

// Snapshot reads the fighters and both brigade ids, so these must stay declared before
// initialState, which is initialised in that order whatever is written here.
Field::Field(std::vector<Fighter> fighters, std::string playerBrigadeId, std::string enemyBrigadeId)
    : fighters(std::move(fighters)),
      playerBrigadeId(std::move(playerBrigadeId)),
      enemyBrigadeId(std::move(enemyBrigadeId)),
      initialState(Snapshot())
{
    Write({Step::BattleStart});
}

int Field::Write(const Entry& entry)
{
    // Ids start at 1, which leaves 0 free to mean that there is no root. A hit with id 7 and root
    // 5 gets 5 as both "p" and "r"; an entry that starts a chain gets null as "p" and its own id
    // as "r".
    const int id = static_cast<int>(log.size()) + 1;
    const int root = entry.root != 0 ? entry.root : id;
    Json line{{"id", id},
              {"p", entry.root != 0 ? Json(entry.root) : Json()},
              {"r", root},
              {"a", IdOf(entry.actor)},
              {"t", entry.step},
              {"tg", IdOf(entry.target)},
              {"skill", entry.skill.empty() ? Json() : Json(entry.skill)},
              {"amount", entry.amount},
              {"round", round}};
    // Puts the payload's keys beside the others, where one of the same name would replace the
    // line's own value.
    line.update(entry.payload);
    log.push_back(std::move(line));
    return root;
}

int Field::Hurt(const Entry& entry)
{
    const int root = Write(entry);
    // Remembered before the loss, so that hurting someone already fallen writes no second death.
    // Health stops at 0, but the log keeps the full amount: 50 against 30 left is logged as 50.
    const bool stood = entry.target->Stands();
    entry.target->hp = std::max(0, entry.target->hp - entry.amount);
    // Outside an attack the deaths of a chain are shown first, so there a death starts its own.
    if (stood && !entry.target->Stands())
        Write({.step = Step::Death, .target = entry.target, .root = IsAttack(entry.step) ? root : 0});
    return root;
}

int Field::Restore(Entry entry)
{
    // The entry is a copy, so the log tells what was really gained: with 80 of 100, a heal of 50
    // is written as 20. A fallen target stands again once it gains anything.
    entry.amount = std::min(entry.amount, entry.target->stats.at("HP") - entry.target->hp);
    entry.target->hp += entry.amount;
    return Write(entry);
}

void Field::Drain(Fighter& actor, Fighter& target, const std::string& skill, int amount)
{
    // The actor gains the full amount even if the target had less, so callers must cap it. The
    // gain has no entry of its own.
    Hurt({Step::Drain, &actor, &target, skill, amount});
    actor.hp = std::min(actor.hp + amount, actor.stats.at("HP"));
}

void Field::StartRound()
{
    ++round;
    Write({Step::RoundStart});
}

Json Field::Finish(int experience)
{
    // If time runs out with both sides standing, the player hasn't won. The experience entries
    // below go to the fallen too, and are written before the log is copied into the result.
    const bool won = !Standing(true).empty() && Standing(false).empty();
    Write({.step = Step::BattleEnd, .payload = {{"is_winner", won}}});
    if (won && experience > 0)
        for (const auto* fighter : Side(true))
            Write({.step = Step::RewardXp, .actor = fighter, .payload = {{"xp", experience}}});
    return {{"player_is_winner", won},       {"rounds", round},         {"experience", won ? experience : 0},
            {"initial_state", initialState}, {"end_state", Snapshot()}, {"battlelog", log}};
}

std::vector<Fighter*> Field::Side(bool players)
{
    // The pointers lead into the fighters' vector, which doesn't grow after construction, so they
    // hold as long as the Field stays in place.
    std::vector<Fighter*> side;
    for (auto& fighter : fighters)
        if (fighter.isPlayers == players)
            side.push_back(&fighter);
    return side;
}

std::vector<Fighter*> Field::Standing(bool players)
{
    auto side = Side(players);
    std::erase_if(side, [](const Fighter* fighter) { return !fighter->Stands(); });
    return side;
}

Json Field::Snapshot() const
{
    Json snapshot{{"player", {{"side", "player"}, {"brigade_id", playerBrigadeId}, {"slots", Json::array()}}},
                  {"enemy", {{"side", "enemy"}, {"brigade_id", enemyBrigadeId}, {"slots", Json::array()}}}};
    for (const auto& fighter : fighters)
        snapshot[fighter.isPlayers ? "player" : "enemy"]["slots"].push_back(
            {{"x", fighter.slot.at("x")},
             {"y", fighter.slot.at("y")},
             {"row", fighter.slot.at("row")},
             {"alive", fighter.Stands()},
             {"slot_index", fighter.slot.at("slot_index")},
             {"character_id", fighter.id},
             {"characterData_id", fighter.typeId}});
    return snapshot;
}

Json StatChange(const std::string& stat, int amount)
{
    const int type = NumberOf(stat, {"ATK", "DEF", "WIS", "AGI", "HP"});
    // The sign picks the key and also stays in the amount: -120 of "AGI" becomes a "debuff" with
    // type 3 and amount -120.
    return {{amount < 0 ? "debuff" : "buff", {{"type", type}, {"amount", amount}}}};
}

Json SpecialEffect(const std::string& name, int amount)
{
    return {{"buff", {{"specialeffect", name}, {"amount", amount}}}};
}

Json AfflictionOf(const std::string& name)
{
    const int type = NumberOf(name, {"Poison", "Envenom", "Paralyze", "Freeze", "Disable", "Silence", "Blind", "Burn",
                                     "Confuse", "Sleep", "Bleed", "Death"});
    return {{"affliction", {{"type", type}}}};
}

Json WardOf(bool physical)
{
    return {{"ward", {{"is_physical", physical}}}};
}
} // namespace Sandbox
