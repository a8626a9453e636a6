#pragma once

#include <optional>
#include <string>

namespace Vessalin
{
/// What the player is asked before a ritual.
struct ConfirmationTerms
{
    std::string message;
    /// Shown beside the player's gold.
    std::optional<std::string> cost;
    std::optional<int> worth;
    bool allowed = true;
};

/// What the player has chosen for a ritual.
class ISelectionState
{
public:
    virtual ~ISelectionState() = default;

    virtual bool IsValid() const = 0;
    virtual ConfirmationTerms Terms(int gold) const = 0;
};
} // namespace Vessalin
