#pragma once

#include "sandbox/World.h"

/// What waits for a player: the tables "wagon" and "notifications". Their rows are the records that the client is
/// sent, with the recipient as "user_id". What lies in the wagon has no owner until it is claimed.
namespace Sandbox::Deliveries
{
/// The type is given by its id or its name. Returns the wagon's entry.
Json& SendItem(World& world, const std::string& accountId, const std::string& type, int count,
               const std::string& origin);
Json& SendCharacter(World& world, const std::string& accountId, Json& character, const std::string& origin);

/// The type is a name such as "BAZAAR_ACCEPT", and serves as the "template_id" too.
Json& Notify(World& world, const std::string& accountId, const std::string& type, const std::string& title,
             const std::string& body, const Json& data = nullptr);
} // namespace Sandbox::Deliveries
