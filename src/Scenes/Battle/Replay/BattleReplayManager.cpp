/*
 * Plays a replay group by group on the tiles and then checks the outcome. PlayReplay maps
 * character ids to tiles, builds one tree per root id, has the planner sort it and awaits
 * ExecuteGroup before going on to the next. Groups with an attack go to ExecuteAttackGroup; the
 * others play their buckets here. GetUnit answers from activeUnits, so the tiles must be
 * registered before the first group.
 */
#include "Scenes/Battle/Replay/BattleReplayManager.h"

#include "Engine/Strings.h"
#include "Scenes/Battle/Replay/BattleTiming.h"
#include "Scenes/Battle/Units/BattleUnitView.h"
#include "Scenes/Formation/BrigadeView.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BattleReplayManager);

namespace
{
const BattleSlotSnapshot* FindEndSlot(const BattleSideSnapshot& side, const std::string& characterId)
{
    const auto found = std::ranges::find(side.slots, characterId, &BattleSlotSnapshot::character_id);
    return found == side.slots.end() ? nullptr : &*found;
}

const char* Flag(bool value)
{
    return value ? "True" : "False";
}
} // namespace

Task<> BattleReplayManager::PlayReplay(BattleReplay replay)
{
    if (isPlaying)
    {
        Log::Warning("Replay already running");
        co_return;
    }
    isPlaying = true;
    // Clears the flag however the coroutine ends; otherwise an exception would block every later
    // replay.
    const Finally idleAgain([this] { isPlaying = false; });
    player_is_winner = replay.player_is_winner;

    RegisterUnitsOf(*playerView);
    RegisterUnitsOf(*enemyView);
    for (const auto& root : BattleReplayTreeBuilder::Build(replay.Events))
        co_await ExecuteGroup(BattleExecutionPlanner::Build(root));
    VerifyEndState(replay);
}

void BattleReplayManager::SetSpeed(float speed)
{
    BattleTiming::Instance()->SpeedMultiplier = speed;
}

void BattleReplayManager::RegisterUnit(const std::string& characterId, Unit unit)
{
    // A tile of another type arrives as null from the cast in RegisterUnitsOf and is left out
    // here, as is a blank id.
    if (unit && !Strings::IsBlank(characterId))
        activeUnits.Set(characterId, std::move(unit));
}

void BattleReplayManager::RegisterUnitsOf(const BrigadeView& side)
{
    for (const auto& view : side.GetSlots())
        if (const auto character = view->GetPlayerCharacter())
            RegisterUnit(character->id, std::dynamic_pointer_cast<BattleUnitView>(view));
}

Task<> BattleReplayManager::ExecuteGroup(BattleExecutionGroup group)
{
    if (group.Root)
        co_return co_await ExecuteAttackGroup(std::move(group));

    // Without an attack the events play bucket by bucket, not in log order. Deaths come before
    // revives, so a character that falls and rises within the group is revived last.
    for (const auto* bucket : {&group.Deaths, &group.Others, &group.Heals, &group.Buffs, &group.Debuffs,
                               &group.Afflictions, &group.Revives, &group.Reactives})
        co_await PlayEvents(*bucket);
}

Task<> BattleReplayManager::PlayEvents(Events events)
{
    for (const auto& event : events)
        co_await PlayEvent(event);
}

Task<> BattleReplayManager::Pause(int baseMs)
{
    // At double speed a base of 700 becomes 350 ms and so a wait of 0.35 s.
    return Delay(BattleTiming::Seconds(BattleTiming::Adjust(baseMs)));
}

void BattleReplayManager::VerifyEndState(const BattleReplay& replay) const
{
    if (!replay.EndState)
        return;

    // A difference is only logged; the tiles are not corrected. Characters found in neither side's
    // end slots are skipped.
    for (const auto& [id, unit] : activeUnits)
    {
        const auto* own = FindEndSlot(replay.EndState->player, id);
        const auto* slot = own ? own : FindEndSlot(replay.EndState->enemy, id);
        const auto& shown = unit->GetBattleCharacter();
        if (slot && shown && shown->IsAlive() != slot->alive)
            Log::Warning("[Replay] End state mismatch for {} ({} slot expected alive={}, replay shows alive={}, "
                         "IsDead={}, CurrentHP={})",
                         id, own ? "player" : "enemy", Flag(slot->alive), Flag(shown->IsAlive()), Flag(shown->IsDead),
                         shown->CurrentHP);
    }
}
} // namespace Vessalin
