/*
 * Shows the trees, currency and portrait of the selected familiar and runs the purchases, unboosts
 * and evolutions. Initialize selects the familiar in the progression service, and the service's
 * events then lead back to Render, which redraws everything from the service. A tap travels from a
 * tree view through SelectNode to the service, and the panel is filled from the node that the
 * service then holds. Actions pass through WhileBusy, which keeps the panel's buttons disabled
 * until they end.
 */
#include "Scenes/BloodLinked/BloodLinkedTreeSceneController.h"

#include "DataManager/BloodLinkedProgressionController.h"
#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/BloodLinked/BloodLinkedTreeView.h"
#include "Scenes/BloodLinked/NodeTexts.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/etc/ConfirmationDialog.h"
#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
namespace
{
using Screen = BloodLinkedTreeSceneController;

BloodLinkedProgressionController& Service()
{
    return *BloodLinkedProgressionController::Instance();
}

// Callers test the result for null before they use it.
Ptr<PlayerCharacter> SelectedFamiliar()
{
    return UserDataManager::Instance()->GetCharacter(Service().SelectedCharacterId());
}
} // namespace

REGISTER_SCENE_OBJECT(BloodLinkedTreeSceneController);

void BloodLinkedTreeSceneController::OnCreated()
{
    purchaseButton.OnClick(this, &Screen::PurchaseSelected);
    unboostButton.OnClick(this, &Screen::UnboostSelected);
    statsButton.OnClick(this, [this] { ShowTree(BloodLinkedTreeType::Stats); });
    skillsButton.OnClick(this, [this] { ShowTree(BloodLinkedTreeType::Skills); });
    characterButton.OnClick(this, &Screen::ShowCharacterView);
    // Each handler captures its own treeType, so a tap carries the tree it came from along with
    // the node id.
    for (const auto treeType : MembersOf<BloodLinkedTreeType>())
        ViewOf(treeType).OnNodeTapped.Subscribe(this,
                                                [this, treeType](const std::string& id) { SelectNode(treeType, id); });

    Service().OnProgressionLoaded.Subscribe(this, &Screen::Render);
    Service().OnNodeSelected.Subscribe(this, &Screen::HandleNodeSelected);
    Service().OnNodePurchased.Subscribe(this, &Screen::Render);
    Service().OnNodeUnboosted.Subscribe(this, &Screen::Render);
    Service().OnEvolutionActivated.Subscribe(this, &Screen::Render);
}

Task<> BloodLinkedTreeSceneController::Initialize(std::string characterId)
{
    const LoadingScope loading;
    const auto load = Service().SelectAsync(characterId);
    // Drawn before the reply, so that nothing of the last familiar shows while the load runs or once it has failed.
    ShowTree(BloodLinkedTreeType::Stats);
    Render();
    co_await load;
    // Scrolling waits for the load, because the offset depends on the content's size and
    // RenderTree sizes the tree from the loaded nodes.
    statsTreeRoot->ScrollToRoot();
    skillsTreeRoot->ScrollToRoot();
}

BloodLinkedTreeView& BloodLinkedTreeSceneController::ViewOf(BloodLinkedTreeType treeType) const
{
    return treeType == BloodLinkedTreeType::Skills ? *skillsTreeRoot : *statsTreeRoot;
}

void BloodLinkedTreeSceneController::ShowTree(BloodLinkedTreeType treeType) const
{
    for (const auto each : MembersOf<BloodLinkedTreeType>())
        ViewOf(each).Self().SetActive(each == treeType);
}

void BloodLinkedTreeSceneController::Render()
{
    // Neither task is awaited: the trees and the panel are drawn at once, and the pictures follow
    // when they have loaded.
    RenderCurrency();
    RenderCharacter();
    const auto progression = Service().Progression();
    for (const auto treeType : MembersOf<BloodLinkedTreeType>())
    {
        // Without a progression an empty one is drawn, which clears the last familiar's nodes.
        // ShowSelected has to follow RenderTree, as the new node views carry no selection yet.
        ViewOf(treeType).RenderTree(progression ? *progression : BloodLinkedProgression(), treeType);
        ViewOf(treeType).ShowSelected(Service().SelectedNode(treeType));
    }
    UpdateSelectionPanel();
}

Task<> BloodLinkedTreeSceneController::RenderCurrency()
{
    const auto progression = Service().Progression();
    if (!progression)
    {
        goldText.SetText("");
        soulFragmentText.SetText("");
        soulFragmentImage.SetSprite({});
        co_return;
    }

    const auto fragmentName = progression->GetSoulFragmentDisplayName();
    goldText.SetText(fmt::format("Gold: {}", progression->gold));
    soulFragmentText.SetText(fmt::format("{}: {}", fragmentName, progression->soulFragmentBalance));
    const auto icon =
        co_await MediaManager::Instance()->LoadItemSpriteAsSprite(StaticDataManager::Instance()->GetItem(fragmentName));
    // Another progression may have taken over during the wait; its own call sets the icon, and
    // this late one must not overwrite it.
    if (progression == Service().Progression())
        soulFragmentImage.SetSprite(icon);
}

Task<> BloodLinkedTreeSceneController::RenderCharacter()
{
    const auto familiar = SelectedFamiliar();
    const auto data = familiar ? StaticDataManager::Instance()->TypeOf(*familiar) : nullptr;

    characterName.SetText(data ? data->name : "");
    // Hidden until the new portrait arrives, so the name never stands beside the last familiar's
    // picture.
    characterImage->Self().Hide();
    const auto portrait = co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(data);
    // The selection may have changed while the picture loaded, and then this result is dropped.
    if (!portrait || familiar != SelectedFamiliar())
        co_return;
    characterImage->SetSprite(portrait);
    characterImage->Self().Show();
}

void BloodLinkedTreeSceneController::HandleNodeSelected(BloodLinkedTreeType treeType,
                                                        const BloodLinkedUpgradeNode* node)
{
    ViewOf(treeType).ShowSelected(node);
    // A selected node only moves the mark here; SelectNode fills the panel once it has recorded
    // the tree. Null also forgets the tree and closes the panel.
    if (node)
        return;
    selectedTreeType.reset();
    selectionPanel.Hide();
}

void BloodLinkedTreeSceneController::SelectNode(BloodLinkedTreeType treeType, const std::string& nodeId)
{
    // A refused selection leaves the panel and the recorded tree as they were.
    if (!Service().SelectNode(treeType, nodeId))
        return;
    selectedTreeType = treeType;
    UpdateSelectionPanel();
}

// Once a tree has been tapped, only that tree's selection counts, even if it is null. Before that
// the stats tree is asked first and the skills tree second.
const BloodLinkedUpgradeNode* BloodLinkedTreeSceneController::SelectedNode() const
{
    const auto* node = Service().SelectedNode(selectedTreeType.value_or(BloodLinkedTreeType::Stats));
    return node || selectedTreeType ? node : Service().SelectedNode(BloodLinkedTreeType::Skills);
}

void BloodLinkedTreeSceneController::UpdateSelectionPanel() const
{
    const auto* node = SelectedNode();
    // The panel follows the selection: no node, no panel. Past the check below, a selected node is
    // taken to mean that a progression is loaded, which is why it is dereferenced untested.
    selectionPanel.SetActive(node != nullptr);
    if (!node)
        return;

    const auto& progression = *Service().Progression();
    const bool idle = runningActions == 0;
    selectionNameText.SetText(NodeTexts::DisplayName(*node));
    unboostButton.SetInteractable(idle && node->IsUnboostable());
    // The evolution node is handled apart, since its price and requirements come from the
    // progression's evolutionAvailability and not from the node.
    if (progression.IsEvolutionNode(*node))
    {
        selectionDescriptionText.SetText(NodeTexts::EvolutionRequirementsText(progression));
        selectionCostText.SetText(NodeTexts::EvolutionCostText(progression));
        purchaseButton.SetText("Evolve");
        purchaseButton.SetInteractable(idle && progression.evolutionAvailability.available && !Service().IsEvolving());
        return;
    }

    // A rarity node that is not the current evolution node belongs to another stage, so it is
    // described but its button stays disabled.
    const bool isOtherStage = node->nodeType == BloodLinkedNodeType::RarityUpgrade;
    selectionDescriptionText.SetText(NodeTexts::DescriptionText(*node));
    selectionCostText.SetText(
        NodeTexts::CostText(node->goldCost, node->soulFragmentCost, progression.GetSoulFragmentDisplayName()));
    purchaseButton.SetText(isOtherStage ? "Evolution" : "Purchase");
    purchaseButton.SetInteractable(idle && !isOtherStage && node->IsAvailable());
}

Task<> BloodLinkedTreeSceneController::PurchaseSelected()
{
    const auto* node = SelectedNode();
    if (!node)
        co_return;
    // Evolving asks for confirmation first, so it takes a path of its own; other nodes are bought
    // straight away.
    if (Service().Progression()->IsEvolutionNode(*node))
        EvolveSelected();
    else
        co_await WhileBusy(IgnoreResult(Service().PurchaseNodeAsync(node->treeType, node->nodeId)));
    co_await UserDataManager::Instance()->GetCharacterAsync(Service().SelectedCharacterId(), true, true);
}

void BloodLinkedTreeSceneController::EvolveSelected()
{
    const auto& progression = *Service().Progression();
    ConfirmationDialog::Ask(
        fmt::format("Evolve {}? Cost: {}.", progression.characterName, NodeTexts::EvolutionCostText(progression)),
        [this] { return WhileBusy(IgnoreResult(Service().EvolveAsync())); });
}

Task<> BloodLinkedTreeSceneController::UnboostSelected()
{
    if (const auto* node = SelectedNode())
        co_await WhileBusy(IgnoreResult(Service().UnboostNodeAsync(node->nodeId)));
}

// Counts the action in, and out again through Finally, which also runs if the action throws. With
// two actions at once the count goes 2, 1, 0, and the buttons come back only at 0.
Task<> BloodLinkedTreeSceneController::WhileBusy(Task<> action)
{
    ++runningActions;
    UpdateSelectionPanel();
    const Finally done([this] {
        --runningActions;
        UpdateSelectionPanel();
    });
    co_await action;
}

void BloodLinkedTreeSceneController::ShowCharacterView() const
{
    if (const auto familiar = SelectedFamiliar())
        ShowCharacterCard(*familiar);
}
} // namespace Vessalin
