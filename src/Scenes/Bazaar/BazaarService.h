#pragma once

#include "DataManager/Models/Bazar.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The requests about the player's own offers. A failure has been shown on the banner.
class BazaarService : public SceneObject, public Single<BazaarService>
{
public:
    Task<Ptr<std::vector<BazarOfferSummary>>> GetMyOffers();
    /// The character comes back through the wagon, so the store stays as it is.
    Task<bool> CancelOffer(std::string offerId);
};
} // namespace Vessalin
