/*
 * Builds the name of a node's picture from a base and an ending. In the skills tree the base
 * depends on the static skill alone; elsewhere it depends on the node's type and, for stat
 * upgrades, on the upgrade value. ResolveSpriteName then adds "l" for a purchased node and
 * "_lockl" for any other, so a purchased wis upgrade of 600 gives Panel_wiz_02l. An empty base
 * stays empty, which tells the caller to set no picture.
 */
#include "Scenes/BloodLinked/NodePictures.h"

#include "Engine/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Vessalin::NodePictures
{
namespace
{
// Gives a string's own text and the JSON text of anything else, so an amount of 300 parses the
// same whether it came as a number or as a string.
std::string PlainText(const Json& value)
{
    return value.IsString() ? value.AsString() : value.Dump();
}

/// An object as it stands; a text is read as the object that it writes, if it writes one.
Json AsObject(const Json& value)
{
    if (value.IsObject() || !value.IsString())
        return value;
    try
    {
        return Json::Parse(value.AsString());
    }
    catch (const JsonError&)
    {
        return {};
    }
}

std::string ResolveStatSpriteName(const Json& value)
{
    const auto upgradeValue = AsObject(value);
    constexpr int tierStep = 300;
    constexpr int topTier = 3;
    static const std::map<std::string, std::string> pictures{
        {"hp", "hp"}, {"wis", "wiz"}, {"def", "def"}, {"agi", "agi"}, {"atk", "atk"}};

    const auto stat = pictures.find(Strings::ToLower(PlainText(upgradeValue["stat"])));
    // Capped at the top tier: 1000 becomes 900 and gives tier 3. An amount that does not parse
    // counts as 0.
    const int amount = std::min(Strings::ParseInt(PlainText(upgradeValue["amount"])).value_or(0), topTier * tierStep);
    // Only whole steps have a picture: 600 gives tier 2, while 450 leaves a remainder of 150 and
    // gives none.
    if (stat == pictures.end() || amount <= 0 || amount % tierStep != 0)
        return {};
    return fmt::format("Panel_{}_0{}", stat->second, amount / tierStep);
}

/// Without stats, any effect of that type counts.
bool HasEffect(const SkillData& skill, SkillEffectType type, std::initializer_list<StatType> stats = {})
{
    return std::ranges::any_of(skill.skillEffects, [&](const SkillEffect& effect) {
        // An effect without a stat never matches a list of stats.
        return effect.skilleffecttype == type &&
               (stats.size() == 0 || (effect.stat && std::ranges::count(stats, *effect.stat) > 0));
    });
}

// The first match wins, so the order decides for skills that fit several families. One that buffs
// both DEF and ATK is buff_defense, and one that deals damage by both WIS and ATK is magic_attack.
std::string ResolveSkillImageFamily(const SkillData& skill)
{
    using enum StatType;
    using Group = SkillGroup;
    using Type = SkillEffectType;
    const auto inGroup = [&](std::initializer_list<Group> groups) {
        return std::ranges::count(groups, skill.skillGroup) > 0;
    };

    if (inGroup({Group::Reflect}) || HasEffect(skill, Type::Reflect))
        return "reflect";
    if (inGroup({Group::Counter, Group::CounterAffliction, Group::CounterDebuff, Group::CounterDrain,
                 Group::ProtectCounter}))
        return "counter";
    if (HasEffect(skill, Type::Ward) || inGroup({Group::Protect}) || HasEffect(skill, Type::Buff, {DEF}))
        return "buff_defense";
    // A skill in the Buff group without an ATK, AGI or WIS buff falls back to buff_defense.
    if (inGroup({Group::Buff}) || HasEffect(skill, Type::Buff))
        return HasEffect(skill, Type::Buff, {ATK, AGI, WIS}) ? "buff_offense" : "buff_defense";
    if (HasEffect(skill, Type::Damage, {WIS}))
        return "magic_attack";
    return HasEffect(skill, Type::Damage, {ATK, AGI}) ? "physical_attack" : "";
}

std::string ResolveSkillSpriteName(const SkillData& skill)
{
    // The level is the last character of the skill's name and must be 1 to 3; an empty name counts
    // as 0 and so has no picture.
    const char level = skill.skill_name.empty() ? '0' : skill.skill_name.back();
    const auto family = ResolveSkillImageFamily(skill);
    return family.empty() || level < '1' || level > '3' ? "" : fmt::format("Panel_skill_{}_{}", family, level);
}

std::string BaseName(const BloodLinkedUpgradeNode& node, const SkillData* skill)
{
    // The node's type plays no part in the skills tree; a null skill means no picture.
    if (node.treeType == BloodLinkedTreeType::Skills)
        return skill ? ResolveSkillSpriteName(*skill) : "";
    switch (node.nodeType)
    {
    case BloodLinkedNodeType::StatUpgrade:
        return ResolveStatSpriteName(node.upgradeValue);
    case BloodLinkedNodeType::RandomStat:
        return "Panel_high_risk";
    case BloodLinkedNodeType::SkillUpgrade:
        return "Panel_skill_up";
    case BloodLinkedNodeType::RarityUpgrade:
        return "Panel_rarity_up";
    case BloodLinkedNodeType::DoubleSkill:
        return "Panel_double_skill";
    default:
        return {};
    }
}
} // namespace

std::string ResolveSpriteName(const BloodLinkedUpgradeNode& node, const SkillData* skill)
{
    const auto base = BaseName(node, skill);
    return base.empty() ? base : base + (node.IsPurchased() ? "l" : "_lockl");
}
} // namespace Vessalin::NodePictures
