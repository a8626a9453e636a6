// The battle scene from "Start" on.

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/AudioManager.h"
#include "DataManager/SecureStorage.h"
#include "Scenes/Battle/BattleResults.h"
#include "Scenes/Battle/BattleSceneController.h"
#include "Scenes/Battle/Captives/CaptiveView.h"
#include "Scenes/Battle/Replay/BattleMapper.h"
#include "Scenes/Battle/Replay/BattleReplayManager.h"
#include "Scenes/Formation/BrigadeView.h"

namespace Vessalin
{
namespace
{
constexpr float LeaveSeconds = 1.5F;
}

// Runs the battle up to the return to the previous scene. The phase moves to Running before the
// first wait, so a second press during a battle no longer finds Setup and does nothing.
Task<> BattleSceneController::StartBattle()
{
    if (phase != BattlePhase::Setup)
        co_return;
    phase = BattlePhase::Running;
    battleOverlay.Hide();
    speedButton.Show();
    playerView->allowInteraction = false;

    // An exception from Fight, such as the one for a failed request, is only logged. The scene
    // still waits and goes back, so the player is not left on it with the overlay gone.
    try
    {
        co_await Fight();
    }
    catch (const std::exception& error)
    {
        Log::Error("BattleSceneController: {}", error.what());
    }
    co_await DelayRealtime(LeaveSeconds);
    ReturnToPreviousScene();
}

Task<> BattleSceneController::Fight()
{
    // A battle that is already finished is requested with "replay", any other with "start"; both
    // answers are read as a Battle.
    const Endpoint endpoint("/battles/{}/{}", battleId, battle.is_finished ? "replay" : "start");
    const auto result = co_await SafeTask::Run(ApiClient::Instance()->PostAsync<Battle>(endpoint, nullptr));
    if (!result)
        throw std::runtime_error("Battle failed to start");

    const auto replay = BattleMapper::ToReplay(*result);
    phase = BattlePhase::Replay;
    // Without a snapshot, the brigades fight as they stand.
    if (replay.InitialState)
        co_await RenderReplayInitialState(*replay.InitialState);
    co_await replayManager->PlayReplay(replay);

    phase = BattlePhase::Finished;
    co_await ApplyResults(result);
}

// Puts both brigades into the state of the snapshot. This has to be done before PlayReplay, which
// ties characters to tiles by what the tiles hold when it begins.
Task<> BattleSceneController::RenderReplayInitialState(BattleSnapshot snapshot)
{
    co_await playerView->Render(BrigadeRenderMapper::FromSnapshot(snapshot.player));
    co_await enemyView->Render(BrigadeRenderMapper::FromSnapshot(snapshot.enemy));
}

// Fight leaves `battle` as it was, so IsRewatch still tells whether it had been finished before
// this run. Health is written back ahead of the winner check, so a lost campaign battle keeps its
// losses too.
Task<> BattleSceneController::ApplyResults(Ptr<const Battle> result)
{
    const bool isCampaign = result->battle_type == BattleType::Campaign;
    if (isCampaign && !IsRewatch())
        BattleResults::WriteBackHP(playerView->GetSlots());
    if (!result->player_is_winner)
        co_return;

    AudioManager::Instance()->PlayMusic(MusicId::Victory);
    SecureStorage::SaveBattleID("");
    if (!IsRewatch())
        co_await BattleResults::HandleCharacterLeveling(playerView->State().Slots, result->experience);

    // The captives of a battle watched again were offered the first time.
    if (const auto captives = GetEnemyCharacters(); isCampaign && !IsRewatch() && !captives.empty())
        co_await captiveView->Show(captives);
    if (result->battle_type == BattleType::Tournament)
        SecureStorage::SaveComesFromTournament(true);
}

std::vector<Ptr<PlayerCharacter>> BattleSceneController::GetEnemyCharacters() const
{
    // Tiles without a character add nothing, so the list can be empty.
    std::vector<Ptr<PlayerCharacter>> characters;
    for (const auto& view : enemyView->GetSlots())
        if (auto character = view->GetPlayerCharacter())
            characters.push_back(std::move(character));
    return characters;
}
} // namespace Vessalin
