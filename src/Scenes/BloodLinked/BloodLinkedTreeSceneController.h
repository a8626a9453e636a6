/*
 * Declares the screen that draws one familiar's progression and turns taps on its buttons into
 * service calls. Initialize is the way in and is called again for each familiar opened. Render
 * redraws the whole screen, while UpdateSelectionPanel redraws the panel alone. Besides its bound
 * widgets, the class keeps only the last tapped tree and the number of running actions.
 */
#pragma once

#include "DataManager/Models/BloodLinked.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class BloodLinkedTreeView;
class ZoomedHeadUI;

/// A familiar's two trees, with the panel that buys, unboosts and evolves. All state is the progression service's.
class BloodLinkedTreeSceneController : public SceneObject
{
public:
    Task<> Initialize(std::string characterId);

private:
    void OnCreated() override;
    BloodLinkedTreeView& ViewOf(BloodLinkedTreeType treeType) const;
    void ShowTree(BloodLinkedTreeType treeType) const;

    void Render();
    Task<> RenderCurrency();
    Task<> RenderCharacter();

    void HandleNodeSelected(BloodLinkedTreeType treeType, const BloodLinkedUpgradeNode* node);
    void SelectNode(BloodLinkedTreeType treeType, const std::string& nodeId);
    const BloodLinkedUpgradeNode* SelectedNode() const;
    void UpdateSelectionPanel() const;

    Task<> PurchaseSelected();
    void EvolveSelected();
    Task<> UnboostSelected();
    Task<> WhileBusy(Task<> action);
    void ShowCharacterView() const;

    Label goldText = Bind("goldText");
    Picture soulFragmentImage = Bind("soulFragmentImage");
    Label soulFragmentText = Bind("soulFragmentText");
    Button statsButton = Bind("statsButton");
    Button skillsButton = Bind("skillsButton");
    Ref<BloodLinkedTreeView> statsTreeRoot = Bind("statsTreeRoot");
    Ref<BloodLinkedTreeView> skillsTreeRoot = Bind("skillsTreeRoot");
    Ref<ZoomedHeadUI> characterImage = Bind("characterImage");
    Label characterName = Bind("characterName");
    Button characterButton = Bind("characterButton");
    Element selectionPanel = Bind("selectionPanel");
    Label selectionNameText = Bind("selectionNameText");
    Label selectionDescriptionText = Bind("selectionDescriptionText");
    Label selectionCostText = Bind("selectionCostText");
    Button purchaseButton = Bind("purchaseButton");
    Button unboostButton = Bind("unboostButton");

    /// The tree of the node last tapped.
    std::optional<BloodLinkedTreeType> selectedTreeType;
    // Purchases, unboosts and evolutions under way. Above zero, the panel's purchase and unboost
    // buttons are disabled; a count, unlike a flag, stays right when two actions overlap.
    int runningActions = 0;
};
} // namespace Vessalin
