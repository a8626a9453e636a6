/*
 * Builds a stat tree and a skill tree anew on each request and stores only what a character has
 * purchased. `Nodes` lays out every tier and then marks each node by holding its prerequisites
 * against the purchases, while `Evolution` puts a stricter test to the current stage.
 * `SetPurchased` takes a node in the form that `Nodes` returns, and applies or reverses its grant.
 * Stat nodes are known by name and tier, skill nodes by the skill's id, and both kinds share one
 * record of purchases.
 */
#include "sandbox/model/BloodTrees.h"

#include "sandbox/model/Characters.h"

#include <fmt/core.h>

namespace Sandbox::BloodTrees
{
namespace
{
constexpr int Tiers = 3;
// Must cover the rows used in `TierPlan`, 0 to 3, or one tier would overlap the next.
constexpr int RowsPerTier = 4;
// Fixed stat nodes multiply this by their tier, giving 300, 600 and 900; the random one gives 300
// at each tier.
constexpr int StatPerTier = 300;
// One step on a grid whose cells are 25 by 20.
constexpr int ColumnStep = 4;
constexpr int RowStep = 5;

// Rows and columns count steps, not grid cells, and rows start again at 0 in each tier. `after`
// names nodes of the same tier; `stat` stays null where no fixed stat is granted.
struct Plan
{
    const char* name;
    const char* type;
    int row;
    int column;
    std::vector<const char*> after;
    const char* stat = nullptr;
};

/// Repeated for each stage; a tier's first node follows the evolution of the tier before.
const std::vector<Plan> TierPlan{
    {"hp", "StatUpgrade", 0, 2, {}, "HP"},          {"atk", "StatUpgrade", 1, 1, {"hp"}, "ATK"},
    {"def", "StatUpgrade", 1, 3, {"hp"}, "DEF"},    {"agi", "StatUpgrade", 2, 0, {"atk"}, "AGI"},
    {"gamble", "RandomStat", 2, 2, {"atk", "def"}}, {"wis", "StatUpgrade", 2, 4, {"def"}, "WIS"},
    {"echo", "DoubleSkill", 3, 0, {"agi"}},         {"evolve", "RarityUpgrade", 3, 2, {"gamble"}},
    {"hone", "SkillUpgrade", 3, 4, {"wis"}},
};
// Stricter than the tree itself: "gamble" opens after either "atk" or "def", but evolving takes
// both.
constexpr std::array NeededToEvolve{"hp", "atk", "def", "gamble"};
// A line's name and a tier form a skill's name, such as "Red Talon 1", so the content must have
// each line at all three tiers.
constexpr std::array SkillLines{"Red Talon", "Heartfire", "Vein Fury", "Clotted Hide", "Blood Debt", "Scarlet Mirror"};

// Name "hp" at tier 2 gives "hp2". Purchases are filed under these ids, so a change of form would
// leave earlier ones unmatched.
std::string IdOf(const char* name, int tier)
{
    return fmt::format("{}{}", name, tier);
}

Json NewNode(const std::string& nodeId, const char* tree, const std::string& type, int tier, int row, int column)
{
    // An evolution costs five times as much: at tier 2 it takes 1000 * 2 * 5 = 10000 gold and 20
    // fragments, other nodes 2000 and 4.
    const int weight = type == "RarityUpgrade" ? 5 : 1;
    return {{"id", "node-" + nodeId},
            {"nodeId", nodeId},
            {"treeType", tree},
            {"nodeType", type},
            {"prerequisites", Json::array()},
            {"gridRow", row * RowStep},
            {"gridColumn", column * ColumnStep},
            {"goldCost", 1000 * tier * weight},
            {"soulFragmentCost", 2 * tier * weight},
            {"upgradeValue", nullptr}};
}

Json StatNode(const Plan& plan, int tier)
{
    auto node =
        NewNode(IdOf(plan.name, tier), "Stats", plan.type, tier, (tier - 1) * RowsPerTier + plan.row, plan.column);
    for (const char* before : plan.after)
        node["prerequisites"].push_back(IdOf(before, tier));
    // Chains the tiers: "hp2" waits for "evolve1", while "hp1" has no prerequisite and is open
    // from the start.
    if (plan.after.empty() && tier > 1)
        node["prerequisites"].push_back(IdOf("evolve", tier - 1));
    if (plan.stat)
        node["upgradeValue"] = {{"stat", plan.stat}, {"amount", StatPerTier * tier}};
    return node;
}

/// The lines stand three abreast, in two blocks.
Json SkillNode(int line, int tier)
{
    const auto& skill = Content::Skill(fmt::format("{} {}", SkillLines.at(line), tier));
    auto node = NewNode(skill.at("id"), "Skills", tier == 1 ? "SkillUnlock" : "SkillUpgrade", tier,
                        line / 3 * Tiers + tier - 1, line % 3 * 2);
    node.update({{"skillDataId", skill.at("id")}, {"skillName", skill.at("skill_name")}});
    if (tier > 1)
        node["prerequisites"].push_back(Content::Skill(fmt::format("{} {}", SkillLines.at(line), tier - 1)).at("id"));
    return node;
}

/// By node id: the stat that the purchase drew, or an empty text.
Json& PurchasesOf(World& world, const Json& character)
{
    // `emplace` leaves an existing entry alone and otherwise adds an empty one, so even a mere
    // look gives the character an entry.
    return world.Table("blood_nodes").emplace(character.at("id").get<std::string>(), Json::object()).first.value();
}
} // namespace

Json Nodes(World& world, const Json& character)
{
    auto nodes = Json::array();
    for (int tier = 1; tier <= Tiers; ++tier)
    {
        for (const auto& plan : TierPlan)
            nodes.push_back(StatNode(plan, tier));
        for (int line = 0; line < std::ssize(SkillLines); ++line)
            nodes.push_back(SkillNode(line, tier));
    }

    const auto& purchases = PurchasesOf(world, character);
    const auto isPurchased = [&](const Json& nodeId) { return purchases.contains(nodeId.get<std::string>()); };
    for (auto& node : nodes)
    {
        const auto& before = node["prerequisites"];
        // One purchased prerequisite is enough to open a node.
        const bool open = before.empty() || std::any_of(before.begin(), before.end(), isPurchased);
        node["state"] = isPurchased(node["nodeId"]) ? "purchased" : (open ? "available" : "locked");
    }
    return nodes;
}

Json Evolution(World& world, const Json& character)
{
    const auto& type = Characters::TypeOf(character);
    const int stage = type.at("evolution_stage");
    // This short answer has only two keys, so "available" has to be read before the costs or the
    // counts.
    if (stage >= type.at("evolution_max_stage") || stage > Tiers)
        return {{"available", false}, {"nodeId", nullptr}};

    auto required = Json::array();
    auto missing = Json::array();
    // At stage 1 these are "hp1", "atk1", "def1" and "gamble1". With only the first two purchased,
    // the count is 2 of 4 and the evolution is not available.
    for (const char* name : NeededToEvolve)
    {
        required.push_back(IdOf(name, stage));
        if (!PurchasesOf(world, character).contains(IdOf(name, stage)))
            missing.push_back(IdOf(name, stage));
    }
    // Built just for its id and costs, so its place on the grid does not matter.
    const auto node = NewNode(IdOf("evolve", stage), "Stats", "RarityUpgrade", stage, 0, 0);
    return {{"available", missing.empty()},
            {"nodeId", node["nodeId"]},
            {"requiredNodes", required},
            {"missingNodes", missing},
            {"purchasedCount", required.size() - missing.size()},
            {"requiredCount", required.size()},
            {"goldCost", node["goldCost"]},
            {"soulFragmentCost", node["soulFragmentCost"]}};
}

// Neither the node's state nor its price is looked at here. An evolution node has no upgrade value
// and matches no other case, so it is only recorded.
void SetPurchased(World& world, Json& character, const Json& node, bool purchased)
{
    auto& purchases = PurchasesOf(world, character);
    const std::string nodeId = node.at("nodeId");
    const int sign = purchased ? 1 : -1;
    auto& skills = character.at("playerSkills");
    // Read before the entry is erased: taking back a random stat must lower the same stat that the
    // purchase drew.
    auto stat = purchases.value(nodeId, "");

    // Skill nodes must be told apart first. Above tier 1 their type is "SkillUpgrade" too, and
    // they would otherwise raise the level of the character's first skill.
    if (node.contains("skillDataId") && purchased)
        Characters::Learn(world, character, node["skillDataId"]);
    else if (node.contains("skillDataId"))
        std::erase_if(skills.get_ref<Json::array_t&>(),
                      [&](const Json& skill) { return skill.at("skillData_id") == node["skillDataId"]; });
    else if (node.at("nodeType") == "SkillUpgrade")
        skills.at(0)["level"] = skills.at(0).at("level").get<int>() + sign;
    else if (node.at("nodeType") == "DoubleSkill")
        Characters::Learn(world, character, skills.at(0).at("skillData_id").get<std::string>());
    else if (node.at("nodeType") == "RandomStat")
    {
        if (purchased)
            stat = Content::StatNames.at(world.Roll(0, Content::StatNames.size() - 1));
        Characters::AddBonus(world, character, stat, sign * StatPerTier);
    }
    else if (const auto& value = node.at("upgradeValue"); value.is_object())
        Characters::AddBonus(world, character, value.at("stat"), sign * value.at("amount").get<int>());

    // Most nodes store an empty text, so it is the presence of the key that marks a purchase, not
    // its value.
    if (purchased)
        purchases[nodeId] = stat;
    else
        purchases.erase(nodeId);
}
} // namespace Sandbox::BloodTrees
