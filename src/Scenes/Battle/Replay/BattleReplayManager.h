#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/Battle/Replay/BattleExecutionPlanner.h"

namespace Vessalin
{
class BattleUnitView;
class BrigadeView;
class MessageBannerManager;
class SkillBanner;

/// Plays a replay on the tiles of both brigades. It decides nothing: every number comes from the log, and what has
/// no tile or lacks its payload is skipped.
class BattleReplayManager : public SceneObject, public Single<BattleReplayManager>
{
public:
    /// Ends when all has been shown and compared with the backend's end state. Refused while another one plays.
    Task<> PlayReplay(BattleReplay replay);
    /// Holds for every wait that begins afterwards.
    static void SetSpeed(float speed);

    void RegisterUnit(const std::string& characterId, std::shared_ptr<BattleUnitView> unit);
    void ClearUnits() { activeUnits.Clear(); }

private:
    using Unit = std::shared_ptr<BattleUnitView>;
    using Events = std::vector<BattleEvent>;

    void RegisterUnitsOf(const BrigadeView& side);
    Unit GetUnit(const std::string& id) const { return activeUnits.Get(id); }
    void VerifyEndState(const BattleReplay& replay) const;
    Task<> ExecuteGroup(BattleExecutionGroup group);
    Task<> PlayEvents(Events events);
    /// Waits that long at normal speed.
    static Task<> Pause(int baseMs);

    // ReplayAttacks.cpp
    Task<> ExecuteAttackGroup(BattleExecutionGroup group);
    Task<> ExecuteSingleHit(Unit attacker, BattleEvent hit);
    Task<> ExecuteSequentialHits(Unit attacker, Events hits);
    Task<> ExecuteAreaHits(Unit attacker, Events hits);
    Task<> ExecuteEffects(BattleExecutionGroup group);
    Task<> Strike(Unit attacker, BattleEvent hit);
    Task<> ShowDamage(const BattleEvent& hit) const;

    // ReplayEvents.cpp
    Task<> PlayEvent(const BattleEvent& event);
    Task<> PlayByActor(const Unit& actor, const BattleEvent& event);
    Task<> PlayOnTarget(const Unit& target, const BattleEvent& event);
    void AnnounceNamedSkill(const BattleEvent& event) const;
    void AnnounceAnySkill(const BattleEvent& event) const;
    Task<> PlayBattleEnd();
    Task<> PlayAllOutBattle();

    // ReplayHandlers.cpp
    Task<> PlaySwap(Unit actor, BattleEvent event);
    Task<> PlaySteal(Unit actor, BattleEvent event);
    Task<> PlayAbsorb(Unit actor, BattleEvent event);
    Task<> PlayProtect(Unit protector, BattleEvent event);
    Task<> PlayConfusedAttack(Unit actor, BattleEvent event);
    Task<> PlayDrain(Unit target, BattleEvent event);
    Task<> PlayDeath(Unit target);
    Task<> PlaySpecialEffect(const Unit& target, const BattleEvent& event) const;
    Task<> PlayBuff(const Unit& target, const BattleEvent& event) const;
    Task<> PlayWard(const Unit& target, const BattleEvent& event) const;
    Task<> PlayAffliction(const Unit& target, const BattleEvent& event) const;
    Task<> PlayAfflictionTick(const Unit& target, const BattleEvent& event) const;
    void PlayRemoveBuff(BattleUnitView& target, const BattleEvent& event) const;
    void PlayRemoveWard(BattleUnitView& target, const BattleEvent& event) const;

    Ref<BrigadeView> playerView = Bind("playerView");
    Ref<BrigadeView> enemyView = Bind("enemyView");
    Ref<SkillBanner> skillBanner = Bind("skillBanner");
    Ref<MessageBannerManager> messageBannerManager = Bind("messageBannerManager");
    OrderedMap<std::string, Unit> activeUnits;
    bool isPlaying = false;
    bool player_is_winner = false;
};
} // namespace Vessalin
