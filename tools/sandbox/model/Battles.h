#pragma once

#include "sandbox/battle/Fight.h"

/// The table "battles". A battle is set up by whoever offers it, and fought when the client starts it:
///
///     const auto enemies = Battles::MusterEnemies(world, Battles::DrawEnemies(world, 3, Content::Rare), 12);
///     const auto id = Battles::Create(world, accountId, {Battles::Campaign, brigadeId, enemies});
///
/// Learn how it went from `OutcomeOf`, or at once through `SANDBOX_HOOK(BattleFought, ...)`.
namespace Sandbox::Battles
{
enum Type
{
    /// The player's characters bring their wounds and keep the new ones; once lost, it can be fought again.
    Campaign,
    Tournament,
    Event,
    Friendly
};

enum class Outcome
{
    Unfought,
    Won,
    Lost
};

struct Plan
{
    Type type = Campaign;
    /// Must be the account's own.
    std::string playerBrigadeId;
    /// From `MusterEnemies`, or any player's.
    std::string enemyBrigadeId;
    FightRules rules;
    /// For each of the player's fighters after a win; by default it follows the enemies' levels.
    std::optional<int> experience;
    /// The header calls it finished from the start, so that the client asks for its replay.
    bool precomputed = false;
    /// The hand-written log instead of a fight.
    bool showcase = false;
};

/// That many familiars' types, by chance.
std::vector<std::string> DrawEnemies(World& world, int count, int highestRarity);
/// A brigade of up to five ownerless characters, the first in its middle, on any formation. Returns its id.
std::string MusterEnemies(World& world, const std::vector<std::string>& types, int level);

/// Returns the battle's id.
std::string Create(World& world, const std::string& accountId, const Plan& plan);
/// The row: the header's keys, "user_id", and once it has been fought the client's record as "result".
Json& Get(World& world, const std::string& battleId);
Outcome OutcomeOf(World& world, const std::string& battleId);

/// Fights it, and applies the wounds and the experience.
void Resolve(World& world, Json& battle);
/// The enemies of the account's last battle, if that was a campaign win. They are offered only once.
std::vector<std::string> TakeCaptives(World& world, const std::string& accountId);
} // namespace Sandbox::Battles
