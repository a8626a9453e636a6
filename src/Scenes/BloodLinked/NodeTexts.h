#pragma once

#include "DataManager/Models/BloodLinked.h"

/// What the selection panel says of a node.
namespace Vessalin::NodeTexts
{
std::string DisplayName(const BloodLinkedUpgradeNode& node);
std::string DescriptionText(const BloodLinkedUpgradeNode& node);
std::string CostText(int goldCost, int soulFragmentCost, const std::string& fragmentName);
std::string EvolutionRequirementsText(const BloodLinkedProgression& progression);
std::string EvolutionCostText(const BloodLinkedProgression& progression);
} // namespace Vessalin::NodeTexts
