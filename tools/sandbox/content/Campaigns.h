#pragma once

#include "sandbox/World.h"

namespace Sandbox::Content
{
struct Campaign
{
    /// Null when there is no such node.
    const Json* Node(const std::string& nodeId) const;

    std::string id;
    int level = 1;
    /// How many enemies wait at a node.
    int band = 1;
    std::vector<std::string> enemies;
    std::string boss;
    /// As the client is sent them, the start first.
    Json nodes;
};

/// A map of 200 nodes to measure with. It is no part of a career.
inline constexpr auto LongMarch = "long-march";

/// In the order of a career, the tutorial first.
const std::vector<Campaign>& Campaigns();
/// Refuses with 404 when there is none.
const Campaign& FindCampaign(const std::string& id);
} // namespace Sandbox::Content
