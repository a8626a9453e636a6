/*
 * Sends the requests about the player's own offers through SafeTask and passes on its result,
 * where null stands for a failure.
 */
#include "Scenes/Bazaar/BazaarService.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"

namespace Vessalin
{
REGISTER_SERVICE(BazaarService);

Task<Ptr<std::vector<BazarOfferSummary>>> BazaarService::GetMyOffers()
{
    return SafeTask::Run(ApiClient::Instance()->GetAsync<std::vector<BazarOfferSummary>>("/bazar/offers/me"));
}

Task<bool> BazaarService::CancelOffer(std::string offerId)
{
    const Endpoint endpoint("/bazar/offers/{}/cancel", offerId);
    // The reply's content is dropped; its presence is the answer.
    co_return co_await SafeTask::Run(ApiClient::Instance()->PostAsync<Json>(endpoint, nullptr)) != nullptr;
}
} // namespace Vessalin
