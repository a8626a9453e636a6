// The purchase, the unboost and the evolution of BloodLinkedProgressionController.

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/BloodCurrency.h"
#include "DataManager/BloodLinkedProgressionController.h"
#include "DataManager/BloodLinkedRules.h"
#include "DataManager/UserDataManager.h"
#include "Engine/Strings.h"

namespace Vessalin
{
namespace
{
constexpr auto NoFamiliar = "No Blood-linked familiar is selected.";

/// Shows the objection, if there is one.
bool Passes(const BloodLinkedRules::Objection& objection)
{
    if (objection)
        Toast(*objection);
    return !objection;
}

// Posts without a body. A request that fails ends as null, on which each of the three actions
// stops before it changes the progression or the inventory.
template <class Result>
Task<Ptr<Result>> Post(Endpoint endpoint)
{
    return SafeTask::Run(ApiClient::Instance()->PostAsync<Result>(std::move(endpoint), nullptr));
}

// Gold is lowered by the cost, while soul fragments are set to the balance in the reply. A cost of
// 0 leaves its currency alone: with 300 gold and 0 fragments, only the gold changes.
template <class Result>
void SynchronizeInventoryAfterPurchase(const std::string& soulFragmentId, const Result& result)
{
    if (result.goldCost > 0)
        UserDataManager::Instance()->SpendGold(result.goldCost);
    if (result.soulFragmentCost > 0)
        SetBloodCurrencyBalance(soulFragmentId, result.soulFragmentBalance);
}
} // namespace

// Everything is taken by value, since the coroutine still needs it while the request is under way.
template <class Result>
Task<Ptr<Result>> BloodLinkedProgressionController::PostOnNode(Subject subject, std::string nodeId, Endpoint endpoint)
{
    // The mark is an iterator, which std::set keeps valid while the marks of other nodes come and
    // go. It is erased on every way out, an exception included, or the node would stay busy.
    const auto mark = busyNodes.emplace(std::move(subject.characterId), std::move(nodeId)).first;
    const Finally release([&] { busyNodes.erase(mark); });
    co_return co_await Post<Result>(std::move(endpoint));
}

// Checks the rules locally, posts, writes the reply into the held progression and the inventory,
// and then reloads. The patch comes before the reload, so the purchase shows even when the reload
// fails and the held progression stays.
Task<Ptr<BloodLinkedPurchaseResult>> BloodLinkedProgressionController::PurchaseNodeAsync(BloodLinkedTreeType treeType,
                                                                                         std::string nodeId)
{
    if (Strings::IsBlank(nodeId))
    {
        Toast(fmt::format("Select a {} tree node first.", ToString(treeType)));
        co_return nullptr;
    }
    const auto* node = progression ? progression->GetNode(treeType, nodeId) : nullptr;
    if (!MayActOn(node, fmt::format("This node is not part of the {} tree.", ToString(treeType)),
                  BloodLinkedRules::ValidateNodePurchase))
        co_return nullptr;

    // From here on only copies are used: a load that ends during the request replaces the
    // progression into which `node` points.
    const auto subject = CurrentSubject();
    // The id as the node itself holds it, so that the busy mark, the request path and the patch
    // all use one key.
    nodeId = node->nodeId;
    const auto result = co_await PostOnNode<BloodLinkedPurchaseResult>(
        subject, nodeId,
        Endpoint("/characters/{}/blood-linked/{}/{}", subject.characterId, Strings::ToLower(ToString(treeType)),
                 nodeId));
    if (!result)
        co_return nullptr;

    PatchProgression(subject, nodeId, Node::STATE_PURCHASED, result->goldBalance, result->soulFragmentBalance);
    SynchronizeInventoryAfterPurchase(subject.soulFragmentId, *result);
    co_await Refetch(subject);
    // Raised after the reload, so that listeners who read the controller find the state that the
    // reload left.
    OnNodePurchased.Raise(*result);
    co_return result;
}

// Runs like a purchase, except that the id alone finds the node, whichever tree it is in, and that
// the reply brings refunds instead of costs.
Task<Ptr<BloodLinkedUnboostResult>> BloodLinkedProgressionController::UnboostNodeAsync(std::string nodeId)
{
    if (Strings::IsBlank(nodeId))
    {
        Toast("Select a purchased node first.");
        co_return nullptr;
    }
    const auto* node = progression ? progression->GetNodeById(nodeId) : nullptr;
    if (!MayActOn(node, "This node is not part of the Blood-linked trees.", BloodLinkedRules::ValidateNodeUnboost))
        co_return nullptr;

    const auto subject = CurrentSubject();
    nodeId = node->nodeId;
    const auto result = co_await PostOnNode<BloodLinkedUnboostResult>(
        subject, nodeId, Endpoint("/characters/{}/blood-linked/unboost/{}", subject.characterId, nodeId));
    if (!result)
        co_return nullptr;

    // Locked is what the node shows until a successful reload replaces the progression.
    PatchProgression(subject, nodeId, Node::STATE_LOCKED, result->goldBalance, result->soulFragmentBalance);
    // Fragments are set to a balance, but gold is credited as an amount. A refund of 0 skips its
    // step.
    if (result->soulFragmentRefund > 0)
        SetBloodCurrencyBalance(subject.soulFragmentId, result->soulFragmentBalance);
    if (result->goldRefund > 0)
        co_await UserDataManager::Instance()->CreditGold(result->goldRefund);
    co_await Refetch(subject);
    OnNodeUnboosted.Raise(*result);
    co_return result;
}

Task<Ptr<BloodLinkedEvolutionResult>> BloodLinkedProgressionController::EvolveAsync()
{
    if (!progression)
    {
        Toast(selectedCharacterId.empty() ? NoFamiliar : "The Blood-linked progression is not loaded.");
        co_return nullptr;
    }
    // The flag is tested first, so a second call during an evolution ends without a banner; the
    // rules would show one.
    if (evolving || !Passes(BloodLinkedRules::ValidateEvolution(*progression)))
        co_return nullptr;

    const auto subject = CurrentSubject();
    evolving = true;
    // Held until the coroutine ends, reload included, whereas the mark of a node goes as soon as
    // its reply is in.
    const Finally release([this] { evolving = false; });
    const auto result =
        co_await Post<BloodLinkedEvolutionResult>(Endpoint("/characters/{}/blood-linked/evolve", subject.characterId));
    if (!result)
        co_return nullptr;

    PatchProgression(subject, result->evolutionNodeId, Node::STATE_PURCHASED, result->goldBalance,
                     result->soulFragmentBalance);
    // Null when another familiar was selected meanwhile; its progression must not take over this
    // stage and name. What the reply leaves out stays as it was: without a stage in the reply,
    // stage 2 remains 2.
    if (auto* evolved = ProgressionOf(subject))
    {
        evolved->currentStage = result->currentStage.value_or(evolved->currentStage);
        if (!Strings::IsBlank(result->characterName))
            evolved->characterName = result->characterName;
        if (!Strings::IsBlank(result->bloodLinkedPath))
            evolved->bloodLinkedPath = result->bloodLinkedPath;
    }
    SynchronizeInventoryAfterPurchase(subject.soulFragmentId, *result);
    co_await Refetch(subject);
    OnEvolutionActivated.Raise(*result);
    co_return result;
}

// Settles whether a request may be sent. A missing node is blamed on the missing familiar first,
// then on the tree. Passes with a plain text shows it and yields false.
bool BloodLinkedProgressionController::MayActOn(const Node* node, const std::string& whenMissing, NodeRule rule) const
{
    if (!node)
        return Passes(selectedCharacterId.empty() ? NoFamiliar : whenMissing);
    if (Strings::IsBlank(node->nodeId))
        return Passes("The selected node has no valid node identifier.");
    // A busy node is refused silently, before its rule can show a banner. The callers take the
    // node from the held progression, so that is not null here.
    return !busyNodes.contains({selectedCharacterId, node->nodeId}) && Passes(rule(*progression, *node));
}

// Guards the writes after a reply: a subject that is no longer selected gets null, and so does one
// whose progression is not loaded.
BloodLinkedProgression* BloodLinkedProgressionController::ProgressionOf(const Subject& subject) const
{
    return subject.characterId == selectedCharacterId ? progression.get() : nullptr;
}

void BloodLinkedProgressionController::PatchProgression(const Subject& subject, const std::string& nodeId,
                                                        const char* state, int gold, int soulFragments) const
{
    if (auto* patched = ProgressionOf(subject))
    {
        patched->gold = gold;
        patched->soulFragmentBalance = soulFragments;
        patched->SetNodeState(nodeId, state);
    }
}

// Reloads the character first and then the progression. A character that fails is only logged, so
// the second load still runs.
Task<> BloodLinkedProgressionController::Refetch(Subject subject)
{
    if (!co_await UserDataManager::Instance()->GetCharacterAsync(subject.characterId, true, true))
        Log::Warning("Blood-linked character '{}' could not be refreshed.", subject.characterId);
    // Loads the familiar that is selected now, which need not be the subject.
    co_await RefreshAsync();
}
} // namespace Vessalin
