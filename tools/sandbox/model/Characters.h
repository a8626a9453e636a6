#pragma once

#include "sandbox/World.h"
#include "sandbox/content/Content.h"

/// The table "characters", whose rows are the records that the client is sent. A type or a skill is given by its id
/// or its name.
namespace Sandbox::Characters
{
inline constexpr int MaxSkillLevel = 20;
/// In the order of `Content::StatNames`.
inline constexpr std::array CrystalKeys{"hp_crystals", "atk_crystals", "def_crystals", "wis_crystals", "agi_crystals"};

/// A new character with its type's skills, whatever the owner's capacity. An empty owner suits enemies, and those
/// who wait in the wagon or at the bazaar.
Json& Grant(World& world, const std::string& ownerId, const std::string& type, int level = 1);
/// Takes it out of its brigades and erases it.
void Remove(World& world, std::string characterId);
/// Takes it out of its brigades and hands it to another owner, or to none.
void Transfer(World& world, Json& character, const std::string& ownerId);

Json& Get(World& world, const std::string& characterId);
/// Refuses with 404 unless that account owns it.
Json& Owned(World& world, const std::string& accountId, const std::string& characterId);
std::vector<Json*> AllOf(World& world, const std::string& accountId);
/// Null before the choice.
Json* HeroOf(World& world, const std::string& accountId);
const Json& TypeOf(const Json& character);

/// How many more characters the account may own.
int FreeRoom(World& world, const std::string& accountId);
void RequireRoom(World& world, const std::string& accountId, int count = 1);

/// Works the stats out anew, after a change of type, level or crystals. Wounds stay as deep as they were.
void Recalculate(World& world, Json& character);
/// Raises one of `Content::StatNames` for good, or lowers it again.
void AddBonus(World& world, Json& character, const std::string& stat, int amount);
/// A level is gained once the experience exceeds what it needs. Returns the levels gained.
int AddExperience(World& world, Json& character, int amount);

/// Returns the learned skill, which holds until the character's skills change.
Json& Learn(World& world, Json& character, const std::string& skill, int level = 1);
void AddSkillExperience(Json& learnedSkill, int amount);
} // namespace Sandbox::Characters
