/*
 * Checks the way from a battle log to a plan for its playback, without opening a scene. A log
 * written as JSON is mapped to events, the events are gathered into trees by their root, and a
 * tree is sorted into a group of hits, deaths, buffs and so on. The tests put each log through the
 * mapper first, so the later steps see only events that the mapping keeps.
 */
#include "Scenes/Battle/Replay/BattleExecutionPlanner.h"
#include "Scenes/Battle/Replay/BattleMapper.h"

#include <gtest/gtest.h>

namespace Vessalin
{
namespace
{
using Ids = std::vector<int>;

// Takes the bare array of events and wraps it into a battle. The result of the parsing is
// dereferenced unchecked, so the log must be valid JSON.
std::vector<BattleEvent> EventsOf(const std::string& log)
{
    return BattleMapper::ToReplay(*FromJson<Battle>(R"({"battlelog": )" + log + "}")).Events;
}

Ids IdsOf(const std::vector<BattleEvent>& events)
{
    Ids ids;
    for (const auto& event : events)
        ids.push_back(event.Id);
    return ids;
}

/// Such as "1(2 4) -(7)", where a dash is a root without an event.
std::string ForestOf(const std::string& log)
{
    std::string text;
    for (const auto& root : BattleReplayTreeBuilder::Build(EventsOf(log)))
    {
        text += (root.Event ? std::to_string(root.Event->Id) : "-") + "(";
        for (const auto& child : root.Children)
            text += (text.back() == '(' ? "" : " ") + std::to_string(child.Event->Id);
        text += ")";
    }
    return text;
}

TEST(ReplayPlanningTest, MappingDropsOnlyUnknownKindsAndPrefersTheBuff)
{
    // The null entry and the kinds 37 and -1 are dropped, while 36 is kept. Both remaining events
    // have the ID 2, so a repeated ID is no reason to drop one.
    const auto events = EventsOf(R"([{"id": 1, "t": 37}, null, {"id": 2, "t": 36, "r": null}, {"id": 3, "t": -1},
        {"id": 2, "t": 16, "skill": "", "buff": {"type": "DEF", "amount": 5}, "debuff": {"type": 0, "amount": -9}}])");

    ASSERT_EQ(IdsOf(events), (Ids{2, 2}));
    EXPECT_EQ(events[0].ActionType, BattleActionType::Reflect);
    EXPECT_EQ(events[0].Skill, std::nullopt);
    // An empty skill stays apart from a missing one.
    EXPECT_EQ(events[1].Skill, "");
    EXPECT_EQ(events[1].ModifiedStat(), StatType::DEF);
    EXPECT_EQ(events[1].Modifier->amount, 5);
}

TEST(ReplayPlanningTest, EventsAreGroupedByRootInOrderOfFirstMention)
{
    EXPECT_EQ(ForestOf("[]"), "");
    // Event 4 names 2 as its parent but still hangs directly under root 1, as the trees are one
    // level deep.
    EXPECT_EQ(ForestOf(R"([{"id":1,"r":1}, {"id":2,"r":1}, {"id":3,"r":3}, {"id":4,"r":1,"p":2}])"), "1(2 4)3()");
    // Event 5 mentions root 7 before event 6 comes up, so the group of 7 is first although its own
    // event is last.
    EXPECT_EQ(ForestOf(R"([{"id":5,"r":7}, {"id":6,"r":6}, {"id":7,"r":7}])"), "7(5)6()");
    // No event has the ID 9, and event 2 names no root, so both groups have a dash.
    EXPECT_EQ(ForestOf(R"([{"id":1,"r":9}, {"id":2}, {"id":3,"r":9}])"), "-(1 3)-(2)");
    // Event 2 is a child of 1 and also leads a group of its own.
    EXPECT_EQ(ForestOf(R"([{"id":1,"r":1}, {"id":2,"r":1}, {"id":3,"r":2}])"), "1(2)2(3)");
}

TEST(ReplayPlanningTest, TheFirstAttackLeadsAndTheRestIsSortedByKind)
{
    // None of the events names a root, so they share one group. The IDs equal the positions in the
    // log.
    const auto roots = BattleReplayTreeBuilder::Build(EventsOf(R"([{"id":0,"t":0}, {"id":1,"t":11}, {"id":2,"t":15},
        {"id":3,"t":12}, {"id":4,"t":8}, {"id":5,"t":7}, {"id":6,"t":26}, {"id":7,"t":16}, {"id":8,"t":17},
        {"id":9,"t":18}, {"id":10,"t":20}, {"id":11,"t":21}, {"id":12,"t":13}, {"id":13,"t":22}])"));
    const auto group = BattleExecutionPlanner::Build(roots.at(0));

    // Events 0 and 1 come earlier but do not lead. The later events 3 and 12 become hits of this
    // one.
    EXPECT_EQ(group.Root.value().Id, 2);
    EXPECT_EQ(IdsOf(group.Hits), (Ids{3, 12}));
    EXPECT_EQ(IdsOf(group.Deaths), Ids{1});
    // Within a list the order of the log is kept: kind 8 stays before kind 7.
    EXPECT_EQ(IdsOf(group.Reactives), (Ids{4, 5}));
    EXPECT_EQ(IdsOf(group.Buffs), Ids{7});
    EXPECT_EQ(IdsOf(group.Debuffs), Ids{8});
    EXPECT_EQ(IdsOf(group.Afflictions), Ids{9});
    EXPECT_EQ(IdsOf(group.Heals), Ids{10});
    EXPECT_EQ(IdsOf(group.Revives), Ids{11});
    EXPECT_EQ(IdsOf(group.Others), (Ids{0, 6, 13}));
}
} // namespace
} // namespace Vessalin
