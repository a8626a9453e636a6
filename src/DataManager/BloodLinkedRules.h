#pragma once

#include "DataManager/Models/BloodLinked.h"

/// The checks that spare the backend a request it would refuse. Each yields the first reason against the action,
/// for the player to read, or nothing.
namespace Vessalin::BloodLinkedRules
{
using Objection = std::optional<std::string>;

Objection ValidateNodePurchase(const BloodLinkedProgression& progression, const BloodLinkedUpgradeNode& node);
Objection ValidateNodeUnboost(const BloodLinkedProgression& progression, const BloodLinkedUpgradeNode& node);
Objection ValidateEvolution(const BloodLinkedProgression& progression);
} // namespace Vessalin::BloodLinkedRules
