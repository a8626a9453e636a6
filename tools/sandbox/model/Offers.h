#pragma once

#include "sandbox/World.h"

/// The table "offers": what is up for trade at the bazaar. Its rows are the records that the client is sent, with the
/// seller as "user_id" too. An offered character has no owner until somebody claims it from a wagon.
namespace Sandbox::Offers
{
/// A type is given by its id or its name; one that cannot be traded is refused.
Json CharacterTerm(const std::string& type);
Json ItemTerm(const std::string& type, int amount);

/// Takes the character from its owner and puts it up.
Json& Post(World& world, const std::string& sellerId, Json& character, const std::vector<Json>& terms);
/// Ends the offer and loads its character onto that account's wagon.
void Close(World& world, std::string offerId, const std::string& recipientId, const std::string& origin);
/// Sends what has expired back to its seller.
void CloseExpired(World& world);
/// Has the other players fill their stalls, unless they still have something on offer.
void Restock(World& world);
} // namespace Sandbox::Offers
