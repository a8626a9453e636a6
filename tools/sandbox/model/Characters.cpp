/*
 * Keeps the rows of characters consistent: type, level, crystals and lasting bonuses are stored,
 * while stats, strength and the experience threshold are derived from them by Recalculate. Grant
 * ends with that step, and AddExperience and AddBonus change one input and then call it, so code
 * that edits a level, type or crystal count directly has to call it too. The bonuses live apart,
 * in the table "stat_bonuses" under the character's id, because the stats are overwritten each
 * time. Skills share the levelling code but have no stats to work out.
 */
#include "sandbox/model/Characters.h"

#include "sandbox/model/Accounts.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Stats.h"

namespace Sandbox::Characters
{
namespace
{
constexpr int PointsPerCrystal = 20;

/// Nothing at the last level.
int ExperienceNeeded(int level, int maxLevel)
{
    // Level 1 needs 100 and each further level 25 more, so level 3 needs 100 + 2 * 25 = 150.
    constexpr int first = 100;
    constexpr int step = 25;
    return level >= maxLevel ? 0 : first + (level - 1) * step;
}

/// Serves characters and skills alike.
int Advance(Json& learner, int amount, int maxLevel)
{
    const int before = learner.at("level");
    int level = before;
    int experience = learner.at("experience").get<int>() + amount;
    // The experience must exceed the threshold: 100 points leave a fresh learner at level 1, while
    // 230 become 130 and then 5, which makes level 3. The level is tested first because the last
    // level needs 0, which any remaining experience would exceed.
    for (; level < maxLevel && experience > ExperienceNeeded(level, maxLevel); ++level)
        experience -= ExperienceNeeded(level, maxLevel);
    learner.update({{"level", level},
                    {"experience", level < maxLevel ? experience : 0},
                    {"xp_to_next_level", ExperienceNeeded(level, maxLevel)}});
    return level - before;
}

int MaxLevelOf(const Json& character)
{
    return Content::MaxLevel(TypeOf(character).at("rarity"));
}

bool IsHero(const Json& character)
{
    return TypeOf(character).at("rarity") == Content::Hero;
}
} // namespace

Json& Grant(World& world, const std::string& ownerId, const std::string& type, int level)
{
    const auto& record = Content::Character(type);
    // Both HP values start at 0 because Recalculate reads them. It finds no wounds and so sets the
    // new character to full health.
    auto& character =
        world.Insert("characters", {{"owner_id", ownerId},
                                    {"character_data_id", record.at("id")},
                                    {"level", std::clamp(level, 1, Content::MaxLevel(record.at("rarity")))},
                                    {"experience", 0},
                                    {"current_stats", {{"HP", 0}, {"currentHP", 0}}},
                                    {"playerSkills", Json::array()}});
    for (const char* key : CrystalKeys)
        character[key] = 0;
    for (const auto& skill : record.at("skill_assets"))
        Learn(world, character, skill.at("skill_name"));
    Recalculate(world, character);
    return character;
}

// The id is taken by value, so that it outlives the row that is erased here.
void Remove(World& world, std::string characterId)
{
    Brigades::Withdraw(world, characterId);
    world.Table("stat_bonuses").erase(characterId);
    world.Table("characters").erase(characterId);
}

// Lasting bonuses go along to the new owner, since they are kept by character and not by account.
void Transfer(World& world, Json& character, const std::string& ownerId)
{
    Brigades::Withdraw(world, character.at("id"));
    character["owner_id"] = ownerId;
}

Json& Get(World& world, const std::string& characterId)
{
    return world.Row("characters", characterId, "Character");
}

Json& Owned(World& world, const std::string& accountId, const std::string& characterId)
{
    return world.OwnedRow("characters", characterId, "Character", accountId, "owner_id");
}

std::vector<Json*> AllOf(World& world, const std::string& accountId)
{
    return world.Where("characters", "owner_id", accountId);
}

Json* HeroOf(World& world, const std::string& accountId)
{
    for (Json* character : AllOf(world, accountId))
    {
        if (IsHero(*character))
            return character;
    }
    return nullptr;
}

const Json& TypeOf(const Json& character)
{
    return Content::Character(character.at("character_data_id"));
}

int FreeRoom(World& world, const std::string& accountId)
{
    const int capacity = Stats::Get(world, accountId, Stats::Capacity).at("max_value");
    // Grant does not look at the capacity, so an account may own 83 characters with a capacity of
    // 80. That counts as 0, not as -3.
    return std::max(0, capacity - static_cast<int>(AllOf(world, accountId).size()));
}

void RequireRoom(World& world, const std::string& accountId, int count)
{
    if (FreeRoom(world, accountId) < count)
        throw Refusal("You have no room for more familiars");
}

void Recalculate(World& world, Json& character)
{
    const auto& type = TypeOf(character);
    const auto bonuses = world.Table("stat_bonuses").value(character.at("id").get<std::string>(), Json::object());
    const int level = character.at("level");
    const int maxLevel = MaxLevelOf(character);
    auto& stats = character.at("current_stats");
    // Has to be read before the loop replaces HP. A new character, at 0 of 0, has no wounds and so
    // does not count as fallen.
    const int wounds = stats.at("HP").get<int>() - stats.at("currentHP").get<int>();
    const bool fallen = wounds > 0 && stats.at("currentHP") == 0;

    int strength = 0;
    for (std::size_t at = 0; at < Content::StatNames.size(); ++at)
    {
        const char* stat = Content::StatNames[at];
        const int base = type.at("base_stats").at(stat);
        // Grows linearly from the base at level 1 to exactly the maximum at the last level, which
        // must be above 1. Multiplying first keeps the precision: from 100 to 400, level 10 of 40
        // adds 300 * 9 / 39 = 69.
        const int grown = (type.at("max_stats").at(stat).get<int>() - base) * (level - 1) / (maxLevel - 1);
        const int value =
            base + grown + character.at(CrystalKeys[at]).get<int>() * PointsPerCrystal + bonuses.value(stat, 0);
        stats[stat] = value;
        strength += value;
    }
    // With 150 of 200 HP, a rise to 240 gives 190. A fallen character stays at 0, and one still
    // standing keeps at least 1 even if its HP shrinks below its wounds.
    stats["currentHP"] = fallen ? 0 : std::max(1, stats.at("HP").get<int>() - wounds);
    character["cached_strength"] = strength;
    character["xp_to_next_level"] = ExperienceNeeded(level, maxLevel);
}

void AddBonus(World& world, Json& character, const std::string& stat, int amount)
{
    // The first bonus creates the entries for the character and the stat as null, which counts as
    // 0.
    auto& bonus = world.Table("stat_bonuses")[character.at("id").get<std::string>()][stat];
    bonus = (bonus.is_null() ? 0 : bonus.get<int>()) + amount;
    Recalculate(world, character);
}

int AddExperience(World& world, Json& character, int amount)
{
    const int gained = Advance(character, amount, MaxLevelOf(character));
    Recalculate(world, character);
    // The profile repeats the hero's level and has to follow it. A hero without an owner has no
    // profile to update.
    if (IsHero(character) && !character.at("owner_id").get<std::string>().empty())
        Accounts::Profile(world, character.at("owner_id"))["level"] = character.at("level");
    return gained;
}

Json& Learn(World& world, Json& character, const std::string& skill, int level)
{
    return character.at("playerSkills")
        .emplace_back(Json{{"id", world.NewId()},
                           {"skillData_id", Content::Skill(skill).at("id")},
                           {"playerCharacter_id", character.at("id")},
                           {"level", level},
                           {"experience", 0},
                           {"xp_to_next_level", ExperienceNeeded(level, MaxSkillLevel)}});
}

void AddSkillExperience(Json& learnedSkill, int amount)
{
    Advance(learnedSkill, amount, MaxSkillLevel);
}
} // namespace Sandbox::Characters
