/*
 * Judges purchases, unboosts and evolutions from the progression alone, without changing it. Each
 * check asks its questions in a fixed order and returns at the first objection, so the order
 * decides which reason the player reads. Questions of state come before the price, which purchase
 * and evolution share.
 */
#include "DataManager/BloodLinkedRules.h"

#include "Engine/Strings.h"

#include <fmt/core.h>

namespace Vessalin::BloodLinkedRules
{
namespace
{
// Gold is compared first, and an exact match is enough. With 500 gold and a cost of 800 the text
// ends in "need 800, have 500", even if fragments are short too.
Objection ValidateCurrency(const BloodLinkedProgression& progression, int goldCost, int soulFragmentCost,
                           std::string_view action)
{
    if (progression.gold < goldCost)
        return fmt::format("Not enough gold to {}: need {}, have {}.", action, goldCost, progression.gold);
    if (progression.soulFragmentBalance < soulFragmentCost)
        return fmt::format("Not enough {} to {}: need {}, have {}.", progression.GetSoulFragmentDisplayName(), action,
                           soulFragmentCost, progression.soulFragmentBalance);
    return std::nullopt;
}
} // namespace

Objection ValidateNodePurchase(const BloodLinkedProgression& progression, const BloodLinkedUpgradeNode& node)
{
    if (node.IsPurchased())
        return "This node is already purchased.";
    // Asked before the type, whose broader answer would otherwise hide the hint at evolution.
    if (progression.IsEvolutionNode(node))
        return "This rarity upgrade is activated through evolution.";
    if (node.nodeType == BloodLinkedNodeType::RarityUpgrade)
        return "This rarity upgrade is not available for the current stage.";
    if (node.IsLocked() || !progression.HasSatisfiedPrerequisite(node))
        return "Purchase one of the prerequisite nodes first.";
    return ValidateCurrency(progression, node.goldCost, node.soulFragmentCost, "purchase this node");
}

Objection ValidateNodeUnboost(const BloodLinkedProgression& progression, const BloodLinkedUpgradeNode& node)
{
    if (!node.IsPurchased())
        return "This node has not been purchased.";
    if (!node.IsUnboostable())
        return "This node is permanent and cannot be unboosted.";

    // A purchased dependent blocks only if no other purchased prerequisite holds it. If C needs A
    // or B and both are bought, A can go; with A alone, C is named. All blocking nodes are
    // gathered for one message.
    std::vector<std::string> blocking;
    for (const auto* dependent : progression.DependentNodes(node.nodeId))
        if (dependent->IsPurchased() && !progression.HasAlternativePurchasedPrerequisite(*dependent, node.nodeId))
            blocking.push_back(dependent->nodeId);
    if (blocking.empty())
        return std::nullopt;
    return fmt::format("Cannot unboost this node: the purchased node(s) {} depend on it.",
                       Strings::Join(blocking, ", "));
}

Objection ValidateEvolution(const BloodLinkedProgression& progression)
{
    const auto* node = progression.EvolutionNode();
    const auto& availability = progression.evolutionAvailability;
    if (!node)
        return fmt::format("No rarity upgrade is configured for evolution stage {}.", progression.currentStage);
    // An available evolution is held back only by its price, taken from the availability and not
    // from the node. The returns below merely explain why it is unavailable.
    if (availability.available)
        return ValidateCurrency(progression, availability.goldCost, availability.soulFragmentCost,
                                "activate evolution");
    if (node->IsPurchased())
        return "Evolution has already been activated.";
    if (!availability.missingNodes.empty())
        return fmt::format("Purchase the prerequisite node(s) first: {}.",
                           Strings::Join(availability.missingNodes, ", "));
    return "Evolution is not available yet.";
}
} // namespace Vessalin::BloodLinkedRules
