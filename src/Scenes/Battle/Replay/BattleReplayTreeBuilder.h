#pragma once

#include "Scenes/Battle/Replay/BattleReplay.h"

namespace Vessalin
{
struct BattleEventNode
{
    /// Unset for a root whose id no event carries.
    std::optional<BattleEvent> Event;
    std::vector<BattleEventNode> Children;
};

namespace BattleReplayTreeBuilder
{
/// One tree for each root id, in order of first mention, with all its consequences directly below it in log order.
std::vector<BattleEventNode> Build(const std::vector<BattleEvent>& events);
} // namespace BattleReplayTreeBuilder
} // namespace Vessalin
