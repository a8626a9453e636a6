#pragma once

#include "API/Endpoint.h"
#include "DataManager/Models/BloodLinked.h"
#include "Engine/SceneObject.h"

#include <map>
#include <set>

namespace Vessalin
{
/// Holds the progression of one selected blood-linked familiar, and carries out the actions on its trees.
class BloodLinkedProgressionController : public SceneObject, public Single<BloodLinkedProgressionController>
{
public:
    using Loaded = Ptr<const BloodLinkedProgression>;
    using Node = BloodLinkedUpgradeNode;

    // Loads never fail: the banner tells of a failure, and the result is whatever is held afterwards.
    /// Another familiar drops the progression and the node selections first; a blank id keeps the familiar.
    Task<Loaded> SelectAsync(const std::string& characterId);
    /// Joins a load of the same familiar that is under way.
    Task<Loaded> RefreshAsync();
    void ClearSelection();

    /// Normalised; null while nothing is loaded.
    Loaded Progression() const { return progression; }
    const std::string& SelectedCharacterId() const { return selectedCharacterId; }
    const std::string& LastError() const { return lastError; }
    bool IsEvolving() const { return evolving; }

    /// Each tree has a selection of its own. False for an unknown node; a blank id deselects.
    bool SelectNode(BloodLinkedTreeType treeType, const std::string& nodeId);
    /// Valid until the next load.
    const Node* SelectedNode(BloodLinkedTreeType treeType) const;

    // Null when the action was refused, is running already or failed; the banner tells the first and the last.
    Task<Ptr<BloodLinkedPurchaseResult>> PurchaseNodeAsync(BloodLinkedTreeType treeType, std::string nodeId);
    Task<Ptr<BloodLinkedUnboostResult>> UnboostNodeAsync(std::string nodeId);
    Task<Ptr<BloodLinkedEvolutionResult>> EvolveAsync();

    Event<Loaded> OnProgressionLoaded;
    Event<std::string> OnProgressionFailed;
    /// The node is null when the tree's selection was cleared.
    Event<BloodLinkedTreeType, const Node*> OnNodeSelected;
    Event<BloodLinkedPurchaseResult> OnNodePurchased;
    Event<BloodLinkedUnboostResult> OnNodeUnboosted;
    Event<BloodLinkedEvolutionResult> OnEvolutionActivated;

private:
    /// Whom an action was sent for: the selection may have moved on when its reply comes.
    struct Subject
    {
        std::string characterId;
        std::string soulFragmentId;
    };

    using NodeKey = std::pair<std::string, std::string>;
    using NodeRule = std::optional<std::string> (*)(const BloodLinkedProgression&, const Node&);

    void OnCreated() override;
    Task<Loaded> RefreshCoreAsync(std::string requestedCharacterId);
    void SwitchTo(const std::string& characterId);
    void DeselectVanishedNodes();

    bool MayActOn(const Node* node, const std::string& whenMissing, NodeRule rule) const;
    Subject CurrentSubject() const { return {selectedCharacterId, progression->soulFragmentId}; }
    BloodLinkedProgression* ProgressionOf(const Subject& subject) const;
    void PatchProgression(const Subject& subject, const std::string& nodeId, const char* state, int gold,
                          int soulFragments) const;
    Task<> Refetch(Subject subject);
    /// The node takes no other action until the reply has come.
    template <class Result>
    Task<Ptr<Result>> PostOnNode(Subject subject, std::string nodeId, Endpoint endpoint);

    Ptr<BloodLinkedProgression> progression;
    std::string selectedCharacterId;
    std::map<BloodLinkedTreeType, std::string> selectedNodeIds;
    std::string lastError;
    std::map<std::string, Task<Loaded>> progressionRequests;
    /// The nodes with a purchase or an unboost under way, by familiar.
    std::set<NodeKey> busyNodes;
    bool evolving = false;
};
} // namespace Vessalin
