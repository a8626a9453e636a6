#pragma once

#include "DataManager/Models/PlayerCharacter.h"
#include "Scenes/Battle/Replay/BattleReplay.h"
#include "Scenes/Formation/BrigadeRenderState.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class BattleReplayManager;
class BrigadeView;
class CaptiveView;
class DeployView;

/// Shows the battle stored as the current one: both brigades, the replay on "Start", the results, and then the way
/// back to the previous scene.
class BattleSceneController : public IntroAbstract, public Single<BattleSceneController>
{
    enum class BattlePhase
    {
        Loading,
        Setup,
        Running,
        Replay,
        Finished,
    };

    void OnFirstFrame() override;
    static void ReturnToPreviousScene();

    // Before the battle.
    Task<> LoadBattle();
    void ShowBackground() const;
    static Task<std::optional<BrigadeRuntimeState>> LoadBrigadeState(std::string brigadeId);
    Task<> RenderFormationViews();
    void HandlePlayerSlotClicked(const BrigadeRenderSlot& slot);
    void HandlePlayerSlotLongPressed(const BrigadeRenderSlot& slot);
    static Task<> ShowCharacterView(std::string characterId);
    Task<> Swap(BrigadeRenderSlot slot);
    /// A battle that has been fought before, whose results the cache holds already.
    bool IsRewatch() const { return battle.started && battle.is_finished; }

    // BattleSceneFight.cpp
    Task<> StartBattle();
    Task<> Fight();
    Task<> RenderReplayInitialState(BattleSnapshot snapshot);
    Task<> ApplyResults(Ptr<const Battle> result);
    std::vector<Ptr<PlayerCharacter>> GetEnemyCharacters() const;

    Ref<BattleReplayManager> replayManager = Bind("replayManager");
    Ref<BrigadeView> playerView = Bind("playerView");
    Ref<BrigadeView> enemyView = Bind("enemyView");
    Ref<DeployView> deployView = Bind("deployView");
    Ref<CaptiveView> captiveView = Bind("captiveView");
    Element battleOverlay = Bind("battleOverlay");
    Button backButton = Bind("backButton");
    Button startButton = Bind("startButton");
    Element speedButton = Bind("speedButton");
    Picture backgroundImage = Bind("backgroundImage");

    BattlePhase phase = BattlePhase::Loading;
    std::string battleId;
    BattleDto battle;
};
} // namespace Vessalin
