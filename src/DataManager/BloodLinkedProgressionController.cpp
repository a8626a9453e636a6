// Loading and selecting. The actions are in BloodLinkedActions.cpp.

#include "DataManager/BloodLinkedProgressionController.h"

#include "API/ApiClient.h"
#include "API/helpers/ApiErrorHandler.h"
#include "DataManager/UserDataManager.h"
#include "Engine/Strings.h"

namespace Vessalin
{
using Loaded = BloodLinkedProgressionController::Loaded;

REGISTER_SERVICE(BloodLinkedProgressionController);

void BloodLinkedProgressionController::OnCreated()
{
    // Without this the familiar and progression of one account would still be held after it was
    // cleared.
    UserDataManager::Instance()->OnAccountCleared.Subscribe(this, &BloodLinkedProgressionController::ClearSelection);
}

// Selecting the current familiar again keeps the progression and the node selections, and merely
// refreshes.
Task<Loaded> BloodLinkedProgressionController::SelectAsync(const std::string& characterId)
{
    if (!Strings::IsBlank(characterId) && characterId != selectedCharacterId)
        SwitchTo(characterId);
    return RefreshAsync();
}

// Keeps one request per familiar. Going from A to B and back to A while the first load of A still
// runs joins that load instead of sending another.
Task<Loaded> BloodLinkedProgressionController::RefreshAsync()
{
    if (selectedCharacterId.empty())
        return {};
    // Finished tasks go first, or the lookup below would hand out an old result instead of loading
    // anew.
    std::erase_if(progressionRequests, [](const auto& request) { return !request.second.IsRunning(); });
    if (const auto running = progressionRequests.find(selectedCharacterId); running != progressionRequests.end())
        return running->second;
    return progressionRequests[selectedCharacterId] = RefreshCoreAsync(selectedCharacterId);
}

void BloodLinkedProgressionController::ClearSelection()
{
    SwitchTo("");
}

// The progression is dropped before the nodes are checked: without one no node is found, so each
// tree loses its selection and listeners hear of it.
void BloodLinkedProgressionController::SwitchTo(const std::string& characterId)
{
    selectedCharacterId = characterId;
    progression = nullptr;
    lastError.clear();
    DeselectVanishedNodes();
}

// The id is a copy, to be compared with the selection once the reply is in.
Task<Loaded> BloodLinkedProgressionController::RefreshCoreAsync(std::string requestedCharacterId)
{
    lastError.clear();
    try
    {
        const auto reply = co_await ApiClient::Instance()->GetAsync<BloodLinkedProgression>(
            Endpoint("/characters/{}/blood-linked", requestedCharacterId));
        // A late reply for a familiar that was left is dropped. The caller then gets what is held
        // for the current one, which may be null.
        if (reply && requestedCharacterId == selectedCharacterId)
        {
            // The order matters: normalised before anyone can read it, held before the selections
            // are looked up in it, and announced when both are settled.
            reply->Normalize();
            progression = reply;
            DeselectVanishedNodes();
            OnProgressionLoaded.Raise(progression);
        }
    }
    catch (const std::exception& error)
    {
        // Only an ApiException brings its own text to the player; other errors get the general
        // sentence.
        lastError =
            dynamic_cast<const ApiException*>(&error) ? error.what() : "Failed to load the Blood-linked progression.";
        ApiErrorHandler::Handle(error);
        OnProgressionFailed.Raise(lastError);
    }
    co_return progression;
}

// An unknown id leaves the selection alone. Choosing the selected node again returns true without
// an event.
bool BloodLinkedProgressionController::SelectNode(BloodLinkedTreeType treeType, const std::string& nodeId)
{
    if (Strings::IsBlank(nodeId))
    {
        // The event is raised only if something was selected, so clearing twice is heard once.
        if (selectedNodeIds.erase(treeType) > 0)
            OnNodeSelected.Raise(treeType, nullptr);
        return false;
    }

    const auto* node = progression ? progression->GetNode(treeType, nodeId) : nullptr;
    if (node && node != SelectedNode(treeType))
    {
        selectedNodeIds[treeType] = node->nodeId;
        OnNodeSelected.Raise(treeType, node);
    }
    return node != nullptr;
}

// The selection is kept as an id and looked up on each call, so it outlives a reload that replaces
// the node objects.
const BloodLinkedUpgradeNode* BloodLinkedProgressionController::SelectedNode(BloodLinkedTreeType treeType) const
{
    const auto selected = selectedNodeIds.find(treeType);
    return progression && selected != selectedNodeIds.end() ? progression->GetNode(treeType, selected->second)
                                                            : nullptr;
}

// Run after each change of the progression. Selections whose id is still found are kept without an
// event.
void BloodLinkedProgressionController::DeselectVanishedNodes()
{
    for (const auto treeType : MembersOf<BloodLinkedTreeType>())
        if (!SelectedNode(treeType))
            SelectNode(treeType, "");
}
} // namespace Vessalin
