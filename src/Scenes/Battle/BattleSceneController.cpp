/*
 * Prepares a battle up to the point where it can be started. The stored battle id leads to the
 * battle's header, which names the two brigades; these are loaded and drawn, and only then are the
 * tiles and the start button connected and the phase set to Setup. During Setup a click opens a
 * character's card, and a long press offers a swap with the reserve. A swap goes to the backend
 * first and then into the user store and the view.
 */
#include "Scenes/Battle/BattleSceneController.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/AudioManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Formation/BrigadeView.h"
#include "Scenes/Formation/DeployView.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/WorldMaps/WorldDatabase.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BattleSceneController);

namespace
{
/// Time to read the banner.
constexpr float FailedHeaderSeconds = 3;
} // namespace

void BattleSceneController::OnFirstFrame()
{
    // Connected before the load, so leaving does not depend on the battle's arrival.
    backButton.OnClick(this, &ReturnToPreviousScene);
    battleId = SecureStorage::LoadBattleID();
    LoadBattle();
}

void BattleSceneController::ReturnToPreviousScene()
{
    const auto previous = SecureStorage::LoadPreviousScene();
    // Falls back to the home scene when the stored name belongs to no existing scene.
    Scenes::Load(Scenes::Exists(previous) ? previous : "HomeScene");
}

Task<> BattleSceneController::LoadBattle()
{
    // Lives until the coroutine ends, so it also spans the drawing of both brigades and the pause
    // after a failed header.
    const LoadingScope loading;
    AudioManager::Instance()->PlayMusic(MusicId::Battle);
    ShowBackground();

    const auto header =
        co_await SafeTask::Run(ApiClient::Instance()->GetAsync<BattleDto>(Endpoint("/battles/{}", battleId)));
    if (!header)
    {
        co_await DelayRealtime(FailedHeaderSeconds);
        co_return ReturnToPreviousScene();
    }
    // Stored before the drawing, which reads the brigade ids and the battle type from it.
    battle = *header;
    startButton.SetText(IsRewatch() ? "Replay" : "Start");
    co_await RenderFormationViews();

    // Connected after both sides are drawn, so that no swap or start can run against a half-drawn
    // formation.
    playerView->OnSlotClicked = [this](const auto& slot) { HandlePlayerSlotClicked(slot); };
    playerView->OnSlotLongPressed = [this](const auto& slot) { HandlePlayerSlotLongPressed(slot); };
    deployView->OnAssignRequested = [this](const auto& slot) { Swap(slot); };
    startButton.OnClick(this, &BattleSceneController::StartBattle);
    startButton.SetInteractable(true);
    phase = BattlePhase::Setup;
}

void BattleSceneController::ShowBackground() const
{
    const auto* area = WorldDatabase::Instance()->GetArea(SecureStorage::LoadCurrentCampaignID());
    // A null area, as when the stored campaign id matches none, gets the general backdrop.
    backgroundImage.SetSprite(Sprite::Named(area ? area->background : "Backdrops/Battle"));
}

Task<std::optional<BrigadeRuntimeState>> BattleSceneController::LoadBrigadeState(std::string brigadeId)
{
    const auto store = UserDataManager::Instance();
    // A brigade found in the store is used without a request; the player's own is normally found
    // here, as swaps are written back to it.
    auto brigade = store->GetBrigade(brigadeId);
    if (!brigade)
    {
        // Never from the store's memory of other players' brigades: an opponent may have changed theirs.
        brigade = co_await SafeTask::Run(
            ApiClient::Instance()->GetAsync<Brigade>(Endpoint("/formation/brigade/{}", brigadeId)));
        // An empty result is passed on to the mapper, so one side that fails to load does not stop
        // the other from being drawn.
        if (!brigade)
            co_return std::nullopt;
        // Only the player's own brigade enters the store. An opponent's is fetched for this battle
        // and not kept there.
        if (store->User() && brigade->user_id == store->User()->id)
            store->AddOrUpdateBrigade(brigade);
    }
    co_return BrigadeRuntimeState::TryBuild(*brigade);
}

Task<> BattleSceneController::RenderFormationViews()
{
    const auto player = co_await LoadBrigadeState(battle.player_brigade_id);
    const auto enemy = co_await LoadBrigadeState(battle.enemy_brigade_id);

    // Only a campaign carries wounds from one battle to the next.
    playerView->fullHealth = enemyView->fullHealth = battle.battle_type != BattleType::Campaign;
    co_await playerView->Render(BrigadeRenderMapper::FromFormation(player));
    co_await enemyView->Render(BrigadeRenderMapper::FromFormation(enemy));
}

void BattleSceneController::HandlePlayerSlotClicked(const BrigadeRenderSlot& slot)
{
    // Slots without an assignment have no character to show, and after Setup clicks are ignored.
    if (phase == BattlePhase::Setup && slot.assignment)
        ShowCharacterView(slot.playerCharacterId);
}

void BattleSceneController::HandlePlayerSlotLongPressed(const BrigadeRenderSlot& slot)
{
    // The view receives the slot together with its reserve. Its assign request leads to Swap,
    // which names the pair by the slot's assignment.
    if (phase == BattlePhase::Setup && slot.assignment)
        deployView->Show(slot, playerView->State().ReserveOf(slot));
}

Task<> BattleSceneController::ShowCharacterView(std::string characterId)
{
    // A character that cannot be had opens no card.
    if (const auto character = co_await UserDataManager::Instance()->GetCharacterAsync(characterId, false, false))
        co_await ShowCharacterCard(*character);
}

// The slot is taken by value, because it is used again after the request, when the view's own slot
// may have been redrawn.
Task<> BattleSceneController::Swap(BrigadeRenderSlot slot)
{
    const auto& brigadeId = battle.player_brigade_id;
    // Both ids go into the request's path, so neither may be missing.
    if (brigadeId.empty() || !slot.assignment)
        co_return;
    // Asked before anything changes locally, so that a refused swap leaves the store and the tiles
    // as they were.
    const auto accepted = co_await SafeTask::Run(ApiClient::Instance()->PostAsync<SwapResponse>(
        Endpoint("/formation/brigade/{}/swap/{}", brigadeId, slot.assignment->id), nullptr));
    // Read after the wait rather than before it, so that the swap is applied to the brigade the
    // store holds now.
    const auto brigade = UserDataManager::Instance()->GetBrigade(brigadeId);
    if (!accepted || !brigade)
        co_return;

    // Repeats locally the swap that the backend has accepted, which saves fetching the brigade
    // again. If it fails, the store is not updated and the tiles are not redrawn.
    if (!brigade->SwapAssignmentWithPair(slot.assignment->id))
        co_return Log::Error("Failed to swap characters");
    // Stored even if the battle has begun meanwhile; only the redrawing depends on the phase.
    UserDataManager::Instance()->AddOrUpdateBrigade(brigade);
    // Once the battle has begun, the tiles belong to the playback.
    if (phase == BattlePhase::Setup)
        co_await playerView->Render(BrigadeRenderMapper::FromFormation(BrigadeRuntimeState::TryBuild(*brigade)));
}
} // namespace Vessalin
