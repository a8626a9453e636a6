/*
 * Keeps battles as rows that go from a plan to a stored result. `Create` checks both brigades and
 * writes the plan into the row; `Resolve` reads it back, arms fighters from the brigades as they
 * stand at that moment, plays the fight, and writes the outcome into the characters, the account
 * and the battle. No fighter is stored at creation, so changes made to a brigade in between count.
 * `MusterEnemies` makes characters with an empty owner, and that empty owner is what later lets
 * `Resolve` list them as captives.
 */
#include "sandbox/model/Battles.h"

#include "sandbox/battle/Showcase.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Hooks.h"

namespace Sandbox::Battles
{
namespace
{
constexpr int ExperiencePerEnemy = 20;
constexpr int ExperiencePerEnemyLevel = 4;

// The bounds are the first and the last index, so `choices` must not be empty: the upper one would
// be -1.
template <class T>
const T& AnyOf(World& world, const std::vector<T>& choices)
{
    return choices.at(world.Roll(0, static_cast<int>(choices.size()) - 1));
}

// Copies what the fight needs out of the character's row. `wounded` decides whether the fighter
// starts from "currentHP" or from the full "HP"; the fight changes only this copy until `Resolve`
// writes the hit points back.
Fighter Arm(const Json& character, bool wounded)
{
    const auto& stats = character.at("current_stats");
    Fighter fighter{.id = character.at("id"),
                    .typeId = character.at("character_data_id"),
                    .hp = stats.at(wounded ? "currentHP" : "HP"),
                    .autoattack = Characters::TypeOf(character).at("autoattack")};
    for (const char* stat : Content::StatNames)
        fighter.stats[stat] = stats.at(stat);
    for (const auto& skill : character.at("playerSkills"))
        fighter.skills.push_back({Content::Skill(skill.at("skillData_id")), skill.at("level")});
    return fighter;
}

/// Adds those in the side's front slots.
void Deploy(World& world, const Json& battle, bool players, std::vector<Fighter>& fighters)
{
    const auto& brigade = Brigades::Get(world, battle.at(players ? "player_brigade_id" : "enemy_brigade_id"));
    const auto& slots = Brigades::Formation(brigade.at("formation_id")).at("slots");
    // The outer loop runs over the slots, so fighters join in the formation's order, from slot 0
    // to 4, even though `Brigades::Fill` assigns the middle first.
    for (std::size_t index = 0; index < slots.size(); ++index)
        for (const auto& assignment : brigade.at("assignments"))
        {
            // An assignment holds a copy of its whole slot record, so the two are compared by
            // value. Inactive slots are the reserve, which does not fight.
            if (assignment.at("slot") != slots[index] || !slots[index].at("is_active"))
                continue;
            auto& fighter = fighters.emplace_back(Arm(Characters::Get(world, assignment.at("playerCharacter_id")),
                                                      players && battle.at("battle_type") == Campaign));
            fighter.isPlayers = players;
            fighter.slot = slots[index];
            fighter.slot["slot_index"] = index;
        }
}

// An amount fixed in the plan goes before the formula. Otherwise three enemies of level 12 give 3
// * (20 + 4 * 12) = 204.
int ExperienceFor(World& world, const Json& battle, Field& field)
{
    if (battle.contains("experience"))
        return battle.at("experience");
    int experience = 0;
    for (const auto* enemy : field.Side(false))
        experience +=
            ExperiencePerEnemy + ExperiencePerEnemyLevel * Characters::Get(world, enemy->id).at("level").get<int>();
    return experience;
}

// The rules stay without a winner unless the row has "player_wins". A showcase takes neither that
// nor "all_out" into account.
void Play(World& world, const Json& battle, Field& field)
{
    FightRules rules{.allOut = battle.at("all_out")};
    if (battle.contains("player_wins"))
        rules.playerWins = battle.at("player_wins").get<bool>();
    if (battle.at("showcase"))
        PlayShowcase(field, Content::Skills());
    else
        Fight(world, field, rules);
}
} // namespace

// Draws are independent, so a type can come up more than once. The rarity limit must leave at
// least one familiar to draw from.
std::vector<std::string> DrawEnemies(World& world, int count, int highestRarity)
{
    const auto familiars = Content::Familiars(Content::Common, highestRarity);
    std::vector<std::string> types;
    while (std::ssize(types) < count)
        types.push_back(AnyOf(world, familiars));
    return types;
}

// The order of `types` matters, because `Brigades::Fill` puts the first in the middle. A sixth
// type would land in the reserve, which `Deploy` passes over.
std::string MusterEnemies(World& world, const std::vector<std::string>& types, int level)
{
    std::vector<std::string> ids;
    ids.reserve(types.size());
    for (const auto& type : types)
        ids.push_back(Characters::Grant(world, "", type, level).at("id"));
    auto& brigade = Brigades::Create(world, "", "Enemies", AnyOf(world, Brigades::Formations()).at("id"));
    Brigades::Fill(world, brigade, ids);
    return brigade.at("id");
}

std::string Create(World& world, const std::string& accountId, const Plan& plan)
{
    Json battle{{"user_id", accountId},
                {"battle_type", plan.type},
                {"player_brigade_id", Brigades::Owned(world, accountId, plan.playerBrigadeId).at("id")},
                {"enemy_brigade_id", Brigades::Get(world, plan.enemyBrigadeId).at("id")},
                {"started", false},
                {"is_finished", plan.precomputed},
                {"all_out", plan.rules.allOut},
                {"showcase", plan.showcase}};
    // Thrown before the insert, so a refused plan leaves no row behind.
    if (plan.playerBrigadeId == plan.enemyBrigadeId)
        throw Refusal("A brigade cannot fight itself");
    // These two keys are written only when the plan sets them, as `Play` and `ExperienceFor` go by
    // whether the key is there.
    if (plan.rules.playerWins)
        battle["player_wins"] = *plan.rules.playerWins;
    if (plan.experience)
        battle["experience"] = *plan.experience;
    return world.Insert("battles", battle).at("id");
}

Json& Get(World& world, const std::string& battleId)
{
    return world.Row("battles", battleId, "Battle");
}

Outcome OutcomeOf(World& world, const std::string& battleId)
{
    const auto& battle = Get(world, battleId);
    // The result tells whether it was fought; "is_finished" cannot, since a precomputed battle has
    // it from the start and a lost campaign battle lacks it.
    if (!battle.contains("result"))
        return Outcome::Unfought;
    return battle.at("result").at("player_is_winner") ? Outcome::Won : Outcome::Lost;
}

void Resolve(World& world, Json& battle)
{
    std::vector<Fighter> fighters;
    Deploy(world, battle, true, fighters);
    Deploy(world, battle, false, fighters);
    Field field(std::move(fighters), battle.at("player_brigade_id"), battle.at("enemy_brigade_id"));
    Play(world, battle, field);

    auto result = field.Finish(ExperienceFor(world, battle, field));
    result.update({{"id", battle.at("id")}, {"battle_type", battle.at("battle_type")}});
    const bool won = result.at("player_is_winner");
    const bool campaign = battle.at("battle_type") == Campaign;
    for (const auto* fighter : field.Side(true))
    {
        auto& character = Characters::Get(world, fighter->id);
        // Only campaign wounds last; after any other type the character keeps the hit points it
        // had before.
        if (campaign)
            character.at("current_stats")["currentHP"] = fighter->hp;
        Characters::AddExperience(world, character, result.at("experience"));
    }

    // Replaced by every battle, even a lost one, so captives not yet taken from an earlier win
    // lapse here.
    auto& captives = Accounts::Get(world, battle.at("user_id"))["captives"] = Json::array();
    // Enemies that belong to another player have an owner and are never listed.
    for (const auto* enemy : field.Side(false))
        if (campaign && won && Characters::Get(world, enemy->id).at("owner_id").get<std::string>().empty())
            captives.push_back(enemy->id);

    // A lost campaign battle stays unfinished, so that it can be fought again. The hook runs last
    // and so finds the row, the wounds and the captives already written.
    battle.update({{"started", true}, {"is_finished", won || !campaign}, {"result", result}});
    Hooks::All().BattleFought(world, battle, won);
}

std::vector<std::string> TakeCaptives(World& world, const std::string& accountId)
{
    auto& account = Accounts::Get(world, accountId);
    // Copied out before the key is erased; a second call finds no key and returns an empty list.
    auto captives = account.value("captives", std::vector<std::string>());
    account.erase("captives");
    return captives;
}
} // namespace Sandbox::Battles
