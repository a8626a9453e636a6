/*
 * Cleans the two upgrade trees of a progression, keeps node states in line with prerequisites and
 * answers questions about both trees. Normalize has to run first, because the state tests compare
 * exact lower-case text. SetNodeState then changes one node and derives the state of the rest from
 * what is purchased. The lookups return pointers into the trees' vectors, which stay valid only
 * until those vectors are changed or destroyed.
 */
#include "DataManager/Models/BloodLinked.h"

#include "Engine/Strings.h"

#include <algorithm>
#include <climits>

namespace Vessalin
{
namespace
{
using Node = BloodLinkedUpgradeNode;
using Strings::EqualsIgnoreCase;

bool Holds(const std::vector<std::string>& ids, const std::string& wanted)
{
    return std::ranges::any_of(ids, [&](const auto& id) { return EqualsIgnoreCase(id, wanted); });
}

// Accepts either identifier of a node. A blank id names nothing, even where a node's own id is
// blank, so an unset evolution node matches no node.
bool IsNamed(const Node& node, const std::string& id)
{
    return (EqualsIgnoreCase(node.nodeId, id) || EqualsIgnoreCase(node.id, id)) && !Strings::IsBlank(id);
}

// Case is dropped and anything unknown counts as locked: "Purchased" becomes "purchased", "owned"
// becomes "locked".
std::string NormalizeState(const std::string& state)
{
    auto lower = Strings::ToLower(state);
    return lower == Node::STATE_PURCHASED || lower == Node::STATE_AVAILABLE ? lower : Node::STATE_LOCKED;
}

void NormalizeNodes(BloodLinkedTree& tree, BloodLinkedTreeType treeType)
{
    tree.treeType = treeType;
    for (auto& node : tree.nodes)
    {
        node.treeType = treeType;
        node.state = NormalizeState(node.state);
        // Moves the old list out and refills it without blanks or repeats, keeping the first
        // spelling and the order: A1, blank, a1, B2 becomes A1, B2.
        for (const auto& id : std::exchange(node.prerequisites, {}))
            if (!Strings::IsBlank(id) && !Holds(node.prerequisites, id))
                node.prerequisites.push_back(id);
    }
}
} // namespace

void BloodLinkedProgression::Normalize()
{
    NormalizeNodes(statsTree, BloodLinkedTreeType::Stats);
    NormalizeNodes(skillsTree, BloodLinkedTreeType::Skills);
}

void BloodLinkedProgression::SetNodeState(const std::string& nodeId, const char* state)
{
    // Resolved once and then compared by address, so only one node changes even if both trees use
    // the same id. An unknown id changes none, and the pass below still runs.
    const auto* changed = GetNodeById(nodeId);
    for (auto* tree : {&statsTree, &skillsTree})
        for (auto& node : tree->nodes)
            if (&node == changed)
                node.state = state;

    // One pass is enough, because the outcome depends only on purchased nodes, which it leaves
    // alone. It also overrides the state just set: a node set to locked while a prerequisite is
    // purchased ends up available.
    for (auto* tree : {&statsTree, &skillsTree})
        for (auto& node : tree->nodes)
            if (!node.IsPurchased())
                node.state = HasSatisfiedPrerequisite(node) ? Node::STATE_AVAILABLE : Node::STATE_LOCKED;
}

const std::vector<Node>& BloodLinkedProgression::Nodes(BloodLinkedTreeType treeType) const
{
    return treeType == BloodLinkedTreeType::Skills ? skillsTree.nodes : statsTree.nodes;
}

std::vector<const Node*> BloodLinkedProgression::OrderedNodes(BloodLinkedTreeType treeType) const
{
    std::vector<const Node*> ordered;
    for (const auto& node : Nodes(treeType))
        ordered.push_back(&node);
    // A missing coordinate counts as INT_MAX: row 1 column 2 comes before row 1 without a column,
    // and both before a node without a row.
    std::ranges::stable_sort(ordered, {}, [](const Node* node) {
        return std::tuple(node->gridRow.value_or(INT_MAX), node->gridColumn.value_or(INT_MAX),
                          Strings::ToLower(node->nodeId));
    });
    return ordered;
}

const Node* BloodLinkedProgression::GetNode(BloodLinkedTreeType treeType, const std::string& nodeId) const
{
    for (const auto& node : Nodes(treeType))
        if (IsNamed(node, nodeId))
            return &node;
    return nullptr;
}

const Node* BloodLinkedProgression::GetNodeById(const std::string& nodeId) const
{
    const auto* node = GetNode(BloodLinkedTreeType::Stats, nodeId);
    return node ? node : GetNode(BloodLinkedTreeType::Skills, nodeId);
}

bool BloodLinkedProgression::IsEvolutionNode(const Node& node) const
{
    return node.nodeType == BloodLinkedNodeType::RarityUpgrade && IsNamed(node, evolutionAvailability.nodeId);
}

std::vector<const Node*> BloodLinkedProgression::PrerequisiteNodes(const Node& node) const
{
    std::vector<const Node*> found;
    // Ids that match no node are skipped, and a node listed under both of its identifiers is
    // returned once.
    for (const auto& id : node.prerequisites)
        if (const auto* prerequisite = GetNodeById(id); prerequisite && std::ranges::count(found, prerequisite) == 0)
            found.push_back(prerequisite);
    return found;
}

std::vector<const Node*> BloodLinkedProgression::DependentNodes(const std::string& nodeId) const
{
    std::vector<const Node*> found;
    for (const auto* tree : {&statsTree, &skillsTree})
        for (const auto& node : tree->nodes)
            if (Holds(node.prerequisites, nodeId))
                found.push_back(&node);
    return found;
}

bool BloodLinkedProgression::HasSatisfiedPrerequisite(const Node& node) const
{
    // A node without prerequisites is open. One whose listed ids all match no node stays closed.
    // The blank exclusion rules out no node.
    return node.prerequisites.empty() || HasAlternativePurchasedPrerequisite(node, "");
}

bool BloodLinkedProgression::HasAlternativePurchasedPrerequisite(const Node& dependent,
                                                                 const std::string& excludedNodeId) const
{
    // With A and B both purchased, excluding A still gives true through B; with only A purchased
    // it gives false.
    return std::ranges::any_of(PrerequisiteNodes(dependent), [&](const Node* prerequisite) {
        return prerequisite->IsPurchased() && !IsNamed(*prerequisite, excludedNodeId);
    });
}

std::string BloodLinkedProgression::GetSoulFragmentDisplayName() const
{
    return Strings::IsBlank(soulFragmentName) ? "Soul Fragments" : soulFragmentName;
}
} // namespace Vessalin
