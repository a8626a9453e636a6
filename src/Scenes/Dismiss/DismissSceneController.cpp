/*
 * Sends the chosen familiars to the server, books the outcome in the local store and shows it in a
 * modal. Submit runs first, and its non-null reply is what ShowResult presents.
 */
#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Dismiss/DismissResultModal.h"
#include "Scenes/Dismiss/DismissSelectionState.h"
#include "Scenes/Helpers/RitualBooking.h"
#include "Scenes/Helpers/RitualSceneController.h"

namespace Vessalin
{
struct DismissSubmitService
{
    static Task<Ptr<DismissResponse>> Submit(DismissSelectionState state)
    {
        const auto reply = co_await SafeTask::Run(
            ApiClient::Instance()->PostAsync<DismissResponse>("/characters/sell", state.ToRequest()));
        // A failed request ends here, before anything is booked or credited.
        if (!reply)
            co_return nullptr;

        // A dismissal yields no new character, hence the null.
        BookRitual(state, nullptr);
        if (reply->gold > 0)
            co_await UserDataManager::Instance()->CreditGold(reply->gold);
        co_return reply;
    }
};

/// Sells familiars for gold.
class DismissSceneController
    : public RitualSceneController<DismissSelectionState, DismissSubmitService, DismissResponse>,
      public Single<DismissSceneController>
{
public:
    DismissSceneController() : RitualSceneController({.flow = "Dismiss", .announcesFailure = true}) {}

private:
    Task<> ShowResult(DismissSelectionState, DismissResponse response) override
    {
        // The response is held by value in this coroutine, so the reference given to Show stays
        // valid until the await is over.
        co_await DismissResultModal::Instance()->Show(response);
        DismissResultModal::Instance()->Close();
    }
};

REGISTER_SCENE_OBJECT(DismissSceneController);
} // namespace Vessalin
