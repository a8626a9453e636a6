#pragma once

#include "DataManager/Models/BloodCrypt.h"

namespace Vessalin
{
NAMED_ENUM(BloodLinkedTreeType, Stats, Skills);
NAMED_ENUM(BloodLinkedNodeType, StatUpgrade, RandomStat, SkillUnlock, SkillUpgrade, RarityUpgrade, DoubleSkill);

struct BloodLinkedUpgradeNode
{
    static constexpr auto STATE_LOCKED = "locked";
    static constexpr auto STATE_AVAILABLE = "available";
    static constexpr auto STATE_PURCHASED = "purchased";

    // These hold for a normalised node.
    bool IsLocked() const { return state == STATE_LOCKED; }
    bool IsAvailable() const { return state == STATE_AVAILABLE; }
    bool IsPurchased() const { return state == STATE_PURCHASED; }

    bool IsUnboostable() const
    {
        return IsPurchased() && nodeType != BloodLinkedNodeType::RarityUpgrade &&
               nodeType != BloodLinkedNodeType::DoubleSkill;
    }

    std::string id;
    /// The stable identifier, used in requests, selections and prerequisites.
    std::string nodeId;
    BloodLinkedTreeType treeType{};
    BloodLinkedNodeType nodeType{};
    /// Alternatives: any one of them, purchased, opens the node.
    std::vector<std::string> prerequisites;
    std::optional<int> gridRow;
    std::optional<int> gridColumn;
    int goldCost = 0;
    int soulFragmentCost = 0;
    Json upgradeValue;
    std::string skillDataId;
    std::string skillName;
    std::string state;

    void Fields(auto& map)
    {
        MAP_FIELDS(map, id, nodeId);
        map("treeType", ByName{treeType});
        map("nodeType", ByName{nodeType});
        MAP_FIELDS(map, prerequisites, gridRow, gridColumn, goldCost, soulFragmentCost, upgradeValue, skillDataId,
                   skillName, state);
    }
};

struct BloodLinkedTree
{
    BloodLinkedTreeType treeType{};
    std::vector<BloodLinkedUpgradeNode> nodes;

    void Fields(auto& map)
    {
        map("treeType", ByName{treeType});
        map("nodes", nodes);
    }
};

struct BloodLinkedEvolutionAvailability
{
    bool available = false;
    /// The node that evolution activates.
    std::string nodeId;
    std::vector<std::string> requiredNodes;
    std::vector<std::string> missingNodes;
    int purchasedCount = 0;
    int requiredCount = 0;
    int goldCost = 0;
    int soulFragmentCost = 0;
    RECORD_FIELDS(available, nodeId, requiredNodes, missingNodes, purchasedCount, requiredCount, goldCost,
                  soulFragmentCost)
};

/// All the progress of one blood-linked familiar, and the questions that can be asked of its trees. Node ids
/// match whatever their case.
struct BloodLinkedProgression
{
    using Node = BloodLinkedUpgradeNode;

    /// Puts each node in its tree's type, cleans its prerequisites and gives it one of the three states.
    void Normalize();
    /// Then opens or locks every node that is not purchased, by its prerequisites.
    void SetNodeState(const std::string& nodeId, const char* state);

    const std::vector<Node>& Nodes(BloodLinkedTreeType treeType) const;
    /// By row, then column, then id; those without a place come last.
    std::vector<const Node*> OrderedNodes(BloodLinkedTreeType treeType) const;
    const Node* GetNode(BloodLinkedTreeType treeType, const std::string& nodeId) const;
    /// A Stats node wins over a Skills node.
    const Node* GetNodeById(const std::string& nodeId) const;
    const Node* EvolutionNode() const { return GetNodeById(evolutionAvailability.nodeId); }
    bool IsEvolutionNode(const Node& node) const;

    std::vector<const Node*> PrerequisiteNodes(const Node& node) const;
    std::vector<const Node*> DependentNodes(const std::string& nodeId) const;
    bool HasSatisfiedPrerequisite(const Node& node) const;
    bool HasAlternativePurchasedPrerequisite(const Node& dependent, const std::string& excludedNodeId) const;
    std::string GetSoulFragmentDisplayName() const;

    std::string characterId;
    std::string characterName;
    std::string bloodLinkedPath;
    int currentStage = 0;
    std::vector<BloodCryptEvolutionStage> evolutionPath;
    BloodLinkedTree statsTree;
    BloodLinkedTree skillsTree;
    int gold = 0;
    std::string soulFragmentName;
    std::string soulFragmentId;
    int soulFragmentBalance = 0;
    BloodLinkedEvolutionAvailability evolutionAvailability;
    RECORD_FIELDS(characterId, characterName, bloodLinkedPath, currentStage, evolutionPath, statsTree, skillsTree, gold,
                  soulFragmentName, soulFragmentId, soulFragmentBalance, evolutionAvailability)
};

struct BloodLinkedPurchaseResult
{
    std::string characterId;
    std::string nodeId;
    std::string treeType;
    int goldCost = 0;
    int soulFragmentCost = 0;
    int goldBalance = 0;
    int soulFragmentBalance = 0;
    RECORD_FIELDS(characterId, nodeId, treeType, goldCost, soulFragmentCost, goldBalance, soulFragmentBalance)
};

struct BloodLinkedUnboostResult
{
    std::string characterId;
    std::string nodeId;
    std::string treeType;
    int goldRefund = 0;
    int soulFragmentRefund = 0;
    int goldBalance = 0;
    int soulFragmentBalance = 0;
    RECORD_FIELDS(characterId, nodeId, treeType, goldRefund, soulFragmentRefund, goldBalance, soulFragmentBalance)
};

struct BloodLinkedEvolutionResult
{
    std::string characterId;
    std::string characterName;
    std::string bloodLinkedPath;
    std::optional<int> currentStage;
    std::string evolutionNodeId;
    int goldCost = 0;
    int soulFragmentCost = 0;
    int goldBalance = 0;
    int soulFragmentBalance = 0;
    RECORD_FIELDS(characterId, characterName, bloodLinkedPath, currentStage, evolutionNodeId, goldCost,
                  soulFragmentCost, goldBalance, soulFragmentBalance)
};
} // namespace Vessalin
