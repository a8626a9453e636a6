/*
 * Turns the backend's battle record into the BattleReplay that is played. ToReplay takes over both
 * snapshots and the outcome, while BuildEvents gives the short log fields their longer names and
 * keeps the entries in order.
 */
#include "Scenes/Battle/Replay/BattleMapper.h"

#include "Engine/Log.h"

#include <algorithm>

namespace Vessalin
{
BattleReplay BattleMapper::ToReplay(const Battle& battle)
{
    return {
        .InitialState = battle.initial_state,
        .EndState = battle.end_state,
        .Events = BuildEvents(battle.battlelog),
        .player_is_winner = battle.player_is_winner,
        .battle_type = battle.battle_type,
    };
}

std::vector<BattleEvent> BattleMapper::BuildEvents(const std::vector<BattleLogRaw>& logs)
{
    const auto knownKinds = MembersOf<BattleActionType>();
    std::vector<BattleEvent> events;
    for (const auto& log : logs)
    {
        // The cast itself rejects no number, so the value is checked against the known members
        // before it reaches an event.
        const auto kind = static_cast<BattleActionType>(log.t);
        if (std::ranges::find(knownKinds, kind) == knownKinds.end())
        {
            Log::Warning("Unknown battle action type: {}", log.t);
            continue;
        }
        // Modifier holds either kind of change: the buff if the entry has one, otherwise the
        // debuff.
        events.push_back({
            .Id = log.id,
            .RootId = log.r,
            .ParentId = log.p,
            .ActionType = kind,
            .ActorId = log.a,
            .TargetId = log.tg,
            .Skill = log.skill,
            .Value = log.amount,
            .Modifier = log.buff ? log.buff : log.debuff,
            .Affliction = log.affliction,
            .Ward = log.ward,
            .XP = log.xp,
            .Round = log.round,
        });
    }
    return events;
}
} // namespace Vessalin
