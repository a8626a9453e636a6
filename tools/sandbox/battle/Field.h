#pragma once

#include "sandbox/World.h"

#include <map>
#include <set>
#include <vector>

namespace Sandbox
{
/// The kinds of log entry, by their numbers on the wire.
enum class Step
{
    BattleStart,
    RoundStart,
    RewardXp,
    BattleEnd,
    FocusAttack,
    Steal,
    Swap,
    UponDeath,
    Reactive,
    SpecialEffect,
    Absorb,
    Death,
    NormalAttack,
    SkillAttack,
    AllOutBattle,
    CoopAttack,
    BuffAdded,
    DebuffAdded,
    AfflictionAdded,
    AfflictionEffect,
    Heal,
    Revive,
    ConfusedAttack,
    ConfusedDebuff,
    Drain,
    Dispel,
    React,
    Protect,
    AfflictionRemoved,
    BuffRemoved,
    DebuffRemoved,
    WardAdded,
    WardRemoved,
    AfflictionTick,
    Evade,
    Random,
    Reflect,
};

struct Fighter
{
    struct Skill
    {
        /// The static record.
        Json data;
        int level = 1;
    };

    bool Stands() const { return hp > 0; }

    std::string id;
    std::string typeId;
    bool isPlayers = false;
    /// The formation's slot, with its "slot_index".
    Json slot;
    int hp = 0;
    /// "HP", the maximum, "ATK", "DEF", "WIS" and "AGI".
    std::map<std::string, int> stats;
    Json autoattack;
    std::vector<Skill> skills;
    std::string affliction;
    int afflictedTurns = 0;
    /// True for the physical one.
    std::set<bool> wards;
};

/// Both sides of a battle and its log. Health changes only together with the entry that tells of it.
class Field
{
public:
    struct Entry
    {
        Step step;
        const Fighter* actor = nullptr;
        Fighter* target = nullptr;
        std::string skill;
        int amount = 0;
        /// Further keys, such as "buff" or "ward".
        Json payload = Json::object();
        /// The entry that started this chain; 0 starts a new one.
        int root = 0;
    };

    Field(std::vector<Fighter> fighters, std::string playerBrigadeId, std::string enemyBrigadeId);

    /// These three yield the id of the entry's root.
    int Write(const Entry& entry);
    /// Takes the amount from the target, and writes its death if it falls.
    int Hurt(const Entry& entry);
    /// Gives the target as much of the amount as it lacks.
    int Restore(Entry entry);
    /// Moves health from the target to the actor, in a chain of its own.
    void Drain(Fighter& actor, Fighter& target, const std::string& skill, int amount);

    void StartRound();
    /// Writes the end, and yields the battle's result but for its id and type.
    Json Finish(int experience);

    std::vector<Fighter*> Side(bool players);
    std::vector<Fighter*> Standing(bool players);
    int Round() const { return round; }

private:
    Json Snapshot() const;

    std::vector<Fighter> fighters;
    std::string playerBrigadeId;
    std::string enemyBrigadeId;
    Json initialState;
    Json log = Json::array();
    int round = 0;
};

/// The payload of a changed stat: a buff, or a debuff when the amount is negative.
Json StatChange(const std::string& stat, int amount);
Json SpecialEffect(const std::string& name, int amount = 0);
Json AfflictionOf(const std::string& name);
Json WardOf(bool physical);
} // namespace Sandbox
