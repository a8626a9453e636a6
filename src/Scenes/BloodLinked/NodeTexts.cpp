/*
 * Writes the texts of the selection panel from a node or a progression. Parts that may be missing
 * are left empty and dropped by JoinFilled, so no separator is left hanging. Both node prices and
 * evolution prices go through CostText, which keeps their wording the same.
 */
#include "Scenes/BloodLinked/NodeTexts.h"

#include "Engine/Strings.h"

#include <fmt/core.h>

#include <array>

namespace Vessalin::NodeTexts
{
namespace
{
std::string JoinFilled(std::vector<std::string> parts, std::string_view separator)
{
    std::erase(parts, "");
    return Strings::Join(parts, separator);
}

// The labels are indexed by the enum's numeric value, so they must stay in its order. A value past
// the end falls back to ToString.
std::string TypeLabel(BloodLinkedNodeType nodeType)
{
    constexpr std::array labels{"Stat Upgrade",  "Random Stat",    "Skill Unlock",
                                "Skill Upgrade", "Rarity Upgrade", "Double Skill"};
    const auto index = static_cast<std::size_t>(nodeType);
    return index < labels.size() ? labels.at(index) : ToString(nodeType);
}

// Calls itself for members and elements: {"amount": 300} becomes "amount: 300" and [1, 2] becomes
// "1, 2". Null gives an empty text, which JoinFilled drops from the description.
std::string FormatUpgradeValue(const Json& value)
{
    std::vector<std::string> parts;
    if (value.IsObject())
        for (const auto& [name, member] : value.Members())
            parts.push_back(name + ": " + FormatUpgradeValue(member));
    else if (value.IsArray())
        for (const auto& element : value.Elements())
            parts.push_back(FormatUpgradeValue(element));
    else if (auto text = value.Dump(); text == "true" || text == "false")
        return value.AsBool() ? "yes" : "no";
    else if (!value.IsNull())
        return text;
    return Strings::Join(parts, ", ");
}
} // namespace

std::string DisplayName(const BloodLinkedUpgradeNode& node)
{
    return node.skillName.empty() ? TypeLabel(node.nodeType) : node.skillName;
}

std::string DescriptionText(const BloodLinkedUpgradeNode& node)
{
    // The type is named here only when there is a no skill name, the same case in which
    // DisplayName falls back to it.
    return JoinFilled({node.skillName.empty() ? TypeLabel(node.nodeType) : "", FormatUpgradeValue(node.upgradeValue)},
                      ", ");
}

// Costs of zero or less are left out: 50 and 0 give "50 Gold", and 0 and 0 give "Free".
std::string CostText(int goldCost, int soulFragmentCost, const std::string& fragmentName)
{
    const auto part = [](int cost, const std::string& currency) {
        return cost > 0 ? fmt::format("{} {}", cost, currency) : "";
    };
    const auto text = JoinFilled({part(goldCost, "Gold"), part(soulFragmentCost, fragmentName)}, " + ");
    return text.empty() ? "Free" : text;
}

std::string EvolutionRequirementsText(const BloodLinkedProgression& progression)
{
    const auto& availability = progression.evolutionAvailability;
    // 1LL makes the sum a long long, so a stage at the int limit does not overflow.
    auto text = fmt::format("Evolution: Stage {} → {}", progression.currentStage, progression.currentStage + 1LL);
    // The stated count goes first; without one, the listed nodes are counted. With four listed and
    // two purchased the text reads "Requires 2/4".
    const auto required =
        availability.requiredCount > 0 ? availability.requiredCount : std::ssize(availability.requiredNodes);
    if (required <= 0)
        return text;

    text += fmt::format(", Requires {}/{} node(s) purchased", availability.purchasedCount, required);
    // Missing nodes are named only while the evolution is not available.
    if (!availability.available && !availability.missingNodes.empty())
        text += ", Missing: " + Strings::Join(availability.missingNodes, ", ");
    return text;
}

std::string EvolutionCostText(const BloodLinkedProgression& progression)
{
    const auto& availability = progression.evolutionAvailability;
    return CostText(availability.goldCost, availability.soulFragmentCost, progression.GetSoulFragmentDisplayName());
}
} // namespace Vessalin::NodeTexts
