/*
 * Loads the stored campaign and its progress, builds the graph and map from them, and then plays
 * one move at a time. Initialize must succeed first, as it fills the state and graph that moves
 * rely on. A tap or the go button leads to Move, which asks the backend; HandleMoveResult copies
 * the answer into the state and continues with rewards, a battle, a tournament or the end.
 * Finishing, withdrawing and a campaign unknown to the backend all clear the stored run through
 * FinishCampaign.
 */
#include "Scenes/CampaignScene/CampaignController.h"

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/AudioManager.h"
#include "DataManager/EventModes.h"
#include "DataManager/Models/GenericResponse.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/StatsService.h"
#include "DataManager/UserDataManager.h"
#include "DataManager/VessalinEventManager.h"
#include "Scenes/CampaignScene/CampaignMenu.h"
#include "Scenes/CampaignScene/CampaignRewardService.h"
#include "Scenes/CampaignScene/Map/GraphManager.h"
#include "Scenes/CampaignScene/Map/MinimapManager.h"
#include "Scenes/CampaignScene/Tournament/TournamentManager.h"
#include "Scenes/CampaignScene/UIFooter.h"
#include "Scenes/CampaignScene/UIHeader.h"
#include "Scenes/CampaignScene/WithdrawConfirmationDialog.h"
#include "Scenes/Formation/BrigadeController.h"
#include "Scenes/Items/ItemsList.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/WorldMaps/CareerManager.h"
#include "Scenes/WorldMaps/RestorePoint.h"
#include "Scenes/WorldMaps/WorldDatabase.h"
#include "Scenes/etc/MenuButtons.h"

#include <set>

namespace Vessalin
{
namespace
{
// The wait before progress is asked for a second and last time.
constexpr double ProgressRetrySeconds = 1;
// The pause between moving to a node and acting on what is there.
constexpr double ArrivalSeconds = 1;
constexpr int EnergyPerMove = 1;
constexpr int NotFound = 404;

/// The campaigns whose missing region has been told this run, as the map of one opens again and again.
struct CampaignsWithoutRegion : PerRun<CampaignsWithoutRegion>
{
    std::set<std::string> told;
};

// Tells three outcomes apart: a record, no record because the backend has none, and no record
// because the request failed.
template <class T>
struct Lookup
{
    Ptr<T> record;
    /// The backend says that there is none, as opposed to failing.
    bool missing = false;
};

template <class T>
Task<Lookup<T>> LookUp(Endpoint endpoint)
{
    try
    {
        co_return Lookup<T>{co_await ApiClient::Instance()->GetAsync<T>(endpoint)};
    }
    catch (const std::exception& error)
    {
        // The error is reported here and not passed on, so callers only look at the result.
        ApiErrorHandler::Handle(error);
        const auto* refusal = dynamic_cast<const ApiException*>(&error);
        // An ApiException with status 404 sets missing; a 500, or an exception of another type,
        // leaves it false, so the campaign is kept and can be retried.
        co_return Lookup<T>{.missing = refusal && refusal->StatusCode() == NotFound};
    }
}

// Asks the backend only when the local count is used up: with 3 left it answers at once, with 0 it
// refreshes and then decides by the new count.
Task<bool> HasEnergy()
{
    const auto stats = StatsService::Instance();
    if (stats->energy <= 0)
    {
        Log::Warning("Not enough energy! Trying again...");
        co_await stats->RefreshEnergy(false);
    }
    if (stats->energy <= 0)
        Log::Warning("Not enough energy! Aborting move.");
    co_return stats->energy > 0;
}
} // namespace

REGISTER_SCENE_OBJECT(CampaignController);

void CampaignController::OnCreated()
{
    campaignId = SecureStorage::LoadCurrentCampaignID();
    // Without a stored campaign there is nothing to load, so no handler is wired and the player
    // goes home.
    if (campaignId.empty())
        return MenuButtons::GoToHome();
    IntroAbstract::OnCreated();
    // The first frame shows the area's backdrop, rather than decoding the plain one only to replace it.
    graphManager->ApplyBiome(campaignId);
    graphManager->OnNodeTapped.Subscribe(this, &CampaignController::TryMove);
    retryButton.OnClick(this, &CampaignController::Initialize);
    Initialize();
}

// Runs on entry and again for each press of the retry button, so it starts by hiding the earlier
// failure.
Task<> CampaignController::Initialize()
{
    // Lives until the coroutine ends, so it spans the waits and the early returns too.
    const LoadingScope loading;
    loadFailure.Hide();
    ShowZone();
    if (!co_await LoadState())
    {
        // Rather than a blank map that seems to load for ever, the player may ask again, or take the way home.
        header->Refresh();
        co_return loadFailure.Show();
    }
    // The scene may have been left during the load, and its objects must then not be touched.
    if (IsRemoved())
        co_return;

    // The graph is built from the campaign just loaded, and the current node is looked up in it,
    // so this order is fixed.
    graph.emplace(state.campaign);
    state.currentNode = graph->GetNode(state.progress.current_node_id);
    // The player left before the end had been played out.
    if (state.currentNode && state.currentNode->data.node_type == NodeType::Last)
        co_return co_await CompleteCampaign();

    graphManager->BuildGraph(*graph, state);
    co_await SyncFromProgress();
    co_await brigadePanel->Load(state.progress.brigade_id);
    // The tutorial, or a run begun on another device, has no flags yet, and only the flagged are healed at its end.
    if (UserDataManager::Instance()->GetBrigade(state.progress.brigade_id) && !IsRemoved())
        UserDataManager::Instance()->SetBrigadeInCampaign(state.progress.brigade_id, true);
    co_await StatsService::Instance()->Load();
    header->Refresh();
    footer->Setup(nullptr);

    if (SecureStorage::LoadComesFromTournament())
    {
        // Cleared before the panel opens, so that it opens once for each return from a tournament.
        SecureStorage::SaveComesFromTournament(false);
        ShowPVP();
    }
}

void CampaignController::ShowZone() const
{
    const auto world = WorldDatabase::Instance();
    if (const auto* zone = world->GetBiome(campaignId))
        titleText.SetText(zone->name);
    // insert() reports true only for an id that is new to the set, so the warning below appears
    // once per campaign in a run.
    if (const auto* region = world->GetRegionFromBiome(campaignId))
        AudioManager::Instance()->PlayMusic(region->regionMusic);
    else if (CampaignsWithoutRegion::Instance()->told.insert(campaignId).second)
        Log::Warning("No region found for campaign {}", campaignId);
}

/// A campaign that the backend no longer knows is given up, or home would offer to resume it for good.
Task<bool> CampaignController::LoadState()
{
    const auto campaign = co_await LookUp<CampaignData>({"/campaigns/{}", campaignId});
    if (campaign.missing)
        LeaveCampaign();
    // Covers both a campaign that is gone and a request that failed; only the first has been left
    // above.
    if (!campaign.record)
        co_return false;

    const Endpoint progressEndpoint("/campaigns/{}/progress", campaignId);
    auto progress = co_await LookUp<PlayerCampaignProgress>(progressEndpoint);
    // Also entered on a 404, so progress counts as missing only if the second answer says so too.
    if (!progress.record)
    {
        Log::Info("No progress found, trying again");
        co_await DelayRealtime(ProgressRetrySeconds);
        progress = co_await LookUp<PlayerCampaignProgress>(progressEndpoint);
    }
    if (progress.missing)
        LeaveCampaign();
    if (!progress.record)
        co_return false;

    // Assigned only once both records are there, so a failed load leaves the state as it was.
    state = {.campaign = *campaign.record, .progress = *progress.record};
    co_return true;
}

// Brings the footer and map in line with the loaded progress. A battle still pending at the
// current node has its id stored, ready for the battle button.
Task<> CampaignController::SyncFromProgress()
{
    const auto* visit = state.VisitOf(state.progress.current_node_id);
    const bool pending = visit && visit->HasPendingBattle();
    if (pending)
        SecureStorage::SaveBattleID(*visit->battle_id);
    footer->SetGoBattleButton(pending);

    co_await RefreshMoves();
    footer->SetGoButton(!state.availableMoves.empty());
    graphManager->RefreshUI();
}

Task<> CampaignController::RefreshMoves()
{
    // A failed request yields nothing here, and the moves known so far stay in place.
    if (const auto moves = co_await SafeTask::Run(
            ApiClient::Instance()->GetAsync<std::vector<MoveOption>>({"/campaigns/{}/moves", campaignId})))
        state.availableMoves = *moves;
}

// Only nodes that the state counts as reachable cause a request; a tap on another is just logged.
void CampaignController::TryMove(const GraphNode* node)
{
    if (state.CanMoveTo(node->data.id))
        SafeTask::Run(Move(node->data.id));
    else
        Log::Info("Node not reachable");
}

Task<> CampaignController::Go()
{
    // Disabled first against a second press during the move. With no moves it stays so; otherwise
    // the guard below sets it by the moves open when Go ends.
    footer->SetGoButton(false);
    if (state.availableMoves.empty())
        co_return Log::Warning("No available moves.");
    const Finally restore([this] { footer->SetGoButton(!state.availableMoves.empty()); });
    try
    {
        co_await Move(state.availableMoves.front().node_id);
    }
    catch (const std::exception& error)
    {
        // Unlike a tap on a node, the go button shows no banner: the player simply tries again.
        Log::Warning("Campaign: the move failed: {}", error.what());
    }
}

// The id is taken by value because Go passes one out of availableMoves, a list that is replaced
// while the move is handled.
Task<> CampaignController::Move(std::string targetNodeId)
{
    if (!co_await HasEnergy())
        co_return;
    const auto result = co_await ApiClient::Instance()->PostAsync<MoveResult>({"/campaigns/{}/move", campaignId},
                                                                              MoveRequest{targetNodeId});
    if (!result || result->current_node_id.empty())
        co_return;

    // Energy is taken off locally only after the backend has answered with a node, so a refused
    // move costs nothing here.
    StatsService::Instance()->UseEnergy(EnergyPerMove);
    header->SetEnergy();
    // Not awaited. It sets the current node before its first wait, so the minimap below already
    // gets the new one.
    HandleMoveResult(*result);
    if (const auto minimap = MinimapManager::Instance())
        minimap->RefreshMinimap(state.currentNode);
}

// Takes its own copy of the result, as the caller's is gone before the arrival pause ends.
Task<> CampaignController::HandleMoveResult(MoveResult result)
{
    const auto& type = result.node_type;
    const bool rewarded = type == NodeType::Reward || type == NodeType::Last;
    // Rewards count only at Reward and Last nodes; for other types an empty list is booked. The
    // booking is begun before the pause and awaited after it, when the gains are shown.
    const auto booking = CampaignRewardService::BookRewards(rewarded ? result.rewards : std::vector<RewardEntry>());

    // The answer is copied into the local state, so the progress need not be loaded again after
    // each move.
    state.progress.current_node_id = result.current_node_id;
    state.progress.visited_nodes.push_back({.node_id = result.current_node_id});
    state.availableMoves = result.available_moves;
    state.currentNode = graph->GetNode(result.current_node_id);
    if (state.currentNode)
        graphManager->MoveTo(*state.currentNode);
    else
        Log::Error("The map has no node {}", result.current_node_id);

    co_await DelayRealtime(ArrivalSeconds);
    co_await rewardService->ShowGains(co_await booking);
    // Comes after the gains, since these branches may leave the scene.
    if (type == NodeType::Boss || type == NodeType::Enemy)
        MenuButtons::GoToBattle(result.battle_id, sceneName);
    else if (type == NodeType::Tournament)
        co_await ShowPVP();
    else if (type == NodeType::Last)
        co_await CompleteCampaign();
}

Task<> CampaignController::CompleteCampaign()
{
    const LoadingScope loading;
    // Clears the run before the first wait, so a player who leaves during the career load is not
    // offered it again.
    FinishCampaign();
    const auto career = CareerManager::Instance();
    co_await career->LoadCareer();
    const auto* next = career->NextBiome();
    // The restore point names the next campaign for the selection scene, or holds an empty id when
    // there is no next one.
    RestorePoint::Record(&CampaignRestorePoint::campaignId, next ? next->campaignId : "");
    Scenes::Load("CampaignSelectScene");
}

void CampaignController::Withdraw()
{
    InstanceOrMake<WithdrawConfirmationDialog>("WithdrawConfirmationDialog")->Open([this] {
        return ConfirmWithdraw();
    });
}

Task<> CampaignController::ConfirmWithdraw()
{
    // The run is cleared only when the backend has confirmed the withdrawal; on failure the
    // campaign simply goes on.
    if (co_await SafeTask::Run(
            ApiClient::Instance()->PostAsync<GenericResponse>({"/campaigns/{}/withdraw", campaignId}, nullptr)))
        LeaveCampaign();
}

void CampaignController::LeaveCampaign() const
{
    // A late answer must not end the next campaign.
    if (SecureStorage::LoadCurrentCampaignID() == campaignId)
        FinishCampaign();
    MenuButtons::GoToHome();
}

// Clears every local trace of the run: the flags on characters and brigades, the stored campaign
// id and the chests. It is static and does not change scene, so its callers do that.
void CampaignController::FinishCampaign()
{
    AudioManager::Instance()->PlayMusic(MusicId::MapCleared);
    const auto store = UserDataManager::Instance();
    // Held to the end of the function, so that it spans both clears.
    const auto batch = store->Batch();
    store->ClearCharacterInCampaign();
    store->ClearBrigadeInCampaign();
    SecureStorage::SaveCurrentCampaignID("");
    CampaignRewardService::ClearChests();
}

void CampaignController::ShowBattle()
{
    MenuButtons::GoTo("BattleScene", sceneName);
}

void CampaignController::ShowMenu()
{
    InstanceOrMake<CampaignMenu>("CampaignMenu")->Toggle();
}

void CampaignController::ShowMap()
{
    const auto minimap = InstanceOrMake<MinimapManager>("Minimap");
    // Before a successful load there is no graph, and the minimap is then toggled without being
    // built.
    if (graph)
        minimap->BuildMinimap(*graph);
    minimap->RefreshMinimap(state.currentNode);
    minimap->ToggleMinimap();
}

/// For the footer's button, a tournament node and the return from a tournament battle.
Task<> CampaignController::ShowPVP()
{
    return InstanceOrMake<TournamentManager>("TournamentPanel")->Show();
}

Task<> CampaignController::ShowEvent()
{
    const auto event = VessalinEventManager::Instance()->GetCurrentEvent();
    if (!event || event->event_type != VessalinEventType::RAID)
        co_return ToastNotImplemented();
    auto available = std::ranges::count_if(co_await RaidManager::GetMyBossesAsync(), RaidManager::IsBossAvailable);
    // Adds the public bosses to the player's own: 2 available of one and 3 of the other are told
    // as 5.
    available += std::ranges::count_if(co_await RaidManager::GetPublicBossesAsync(), RaidManager::IsBossAvailable);
    Toast(fmt::format("{}: {} raid boss(es) available. Ends {}.", event->name, available,
                      event->end_date.Format("MM/dd HH:mm")));
}

void CampaignController::ShowItemsMenu()
{
    InstanceOrMake<ItemsList>("ItemsPanel")->Show();
}

void CampaignController::ShowShopMenu()
{
    ToastNotImplemented();
}
} // namespace Vessalin
