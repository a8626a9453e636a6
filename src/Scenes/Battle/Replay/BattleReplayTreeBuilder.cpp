/*
 * Groups the log into flat trees, one per root id, so that a cause and its consequences are played
 * together.
 */
#include "Scenes/Battle/Replay/BattleReplayTreeBuilder.h"

#include <algorithm>

namespace Vessalin
{
std::vector<BattleEventNode> BattleReplayTreeBuilder::Build(const std::vector<BattleEvent>& events)
{
    OrderedMap<int, BattleEventNode> roots;
    for (const auto& event : events)
    {
        // Must be read before the access below, which creates the entry. The root's event is
        // searched in the whole log, so it may also stand after its children.
        const bool isNew = !roots.Contains(event.RootId);
        auto& root = roots[event.RootId];
        if (isNew)
            if (const auto cause = std::ranges::find(events, event.RootId, &BattleEvent::Id); cause != events.end())
                root.Event = *cause;

        if (event.Id != event.RootId)
            root.Children.push_back({.Event = event, .Children = {}});
    }
    return roots.Values();
}
} // namespace Vessalin
