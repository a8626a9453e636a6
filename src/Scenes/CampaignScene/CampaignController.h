#pragma once

#include "Scenes/CampaignScene/CampaignState.h"
#include "Scenes/CampaignScene/Map/CampaignGraph.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class BrigadeController;
class CampaignRewardService;
class GraphManager;
class UIFooter;
class UIHeader;

/// Runs the stored campaign: builds the run from the backend's progress on every entry, moves the player a node
/// for each point of energy, and acts on what is found there.
class CampaignController : public IntroAbstract, public Single<CampaignController>
{
public:
    /// Empty until the campaign has loaded.
    const CampaignState& State() const { return state; }

    /// Takes the first of the open moves.
    Task<> Go();
    void ShowBattle();
    void ShowMenu();
    void ShowMap();
    Task<> ShowPVP();
    Task<> ShowEvent();
    void ShowItemsMenu();
    void ShowShopMenu();
    void Withdraw();

private:
    void OnCreated() override;
    void ShowZone() const;
    Task<> Initialize();
    Task<bool> LoadState();
    Task<> SyncFromProgress();
    Task<> RefreshMoves();

    void TryMove(const GraphNode* node);
    Task<> Move(std::string targetNodeId);
    Task<> HandleMoveResult(MoveResult result);

    Task<> ConfirmWithdraw();
    Task<> CompleteCampaign();
    void LeaveCampaign() const;
    static void FinishCampaign();

    Label titleText = Bind("titleText");
    Element loadFailure = Bind("loadFailure");
    Button retryButton = Bind("retryButton");
    Ref<GraphManager> graphManager = Bind("map");
    Ref<BrigadeController> brigadePanel = Bind("brigadePanel");
    Ref<CampaignRewardService> rewardService = Bind("rewardService");
    Ref<UIHeader> header = Bind("header");
    Ref<UIFooter> footer = Bind("footer");

    std::string campaignId;
    CampaignState state;
    std::optional<CampaignGraph> graph;
};
} // namespace Vessalin
