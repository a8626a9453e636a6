#pragma once

#include "sandbox/battle/Field.h"

#include <optional>

namespace Sandbox
{
/// What fighters do: their attacks and skills, and the answers of those they hit. Of a skill's effects it knows
/// damage, drain, healing, revival, buffs, debuffs, afflictions, wards and evasion, and passes over the rest.
class Actions
{
public:
    Actions(World& world, Field& field, std::optional<bool> playerWins)
        : world(world), field(field), playerWins(playerWins)
    {
    }

    /// Uses an opening skill, if one comes off.
    void Open(Fighter& actor);
    void TakeTurn(Fighter& actor);
    /// As much of the damage as a rigged fight lets through.
    int Bearable(const Fighter& target, int damage) const;

    /// The factor of all damage.
    double fury = 1;

private:
    using Fighters = std::vector<Fighter*>;

    bool Chance(double probability);
    const Json* Triggered(const Fighter& actor, const char* skillType);
    Fighters Pick(Fighters from, int count);
    Fighters Targets(Fighter& actor, const Json& skill, Fighter* provoker = nullptr);
    int Damage(const Fighter& actor, Fighter& target, const std::string& stat, double factor);
    void Attack(Fighter& actor);
    /// Yields those whom it has hit.
    Fighters Use(Fighter& actor, const Json& skill, const Fighters& targets);
    int Apply(const Json& effect, Fighter& actor, Fighter& target, const std::string& skill, int root);
    void Answer(Fighter& attacker, const Fighters& hit);
    bool Evades(Fighter& target);

    World& world;
    Field& field;
    std::optional<bool> playerWins;
};
} // namespace Sandbox
