/*
 * Puts things into a player's wagon and writes notifications, both as rows that carry the
 * recipient and an expiry time. The two senders first see to it that the goods have no owner, and
 * then share Load for the entry itself. An entry therefore only points at a stack or a character,
 * which stays in its own table.
 */
#include "sandbox/model/Deliveries.h"

#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"

namespace Sandbox::Deliveries
{
namespace
{
constexpr std::int64_t SecondsKept = std::int64_t{30} * 24 * 60 * 60;

// One of the two ids is null, and which one tells an item from a character. They are passed as
// Json so that they can be null.
Json& Load(World& world, const std::string& accountId, const Json& stackId, const Json& characterId,
           const std::string& origin)
{
    return world.Insert("wagon", {{"user_id", accountId},
                                  {"expires_at", IsoTime(world.Now() + SecondsKept)},
                                  {"user_item_id", stackId},
                                  {"player_character_id", characterId},
                                  {"origin", origin}});
}
} // namespace

Json& SendItem(World& world, const std::string& accountId, const std::string& type, int count,
               const std::string& origin)
{
    // The empty account makes Items::Grant open a new stack, so the delivery does not merge with
    // what the recipient already holds.
    return Load(world, accountId, Items::Grant(world, "", type, count).at("id"), nullptr, origin);
}

Json& SendCharacter(World& world, const std::string& accountId, Json& character, const std::string& origin)
{
    // The transfer also takes the character out of its brigades, so nobody can field it while it
    // lies in the wagon.
    Characters::Transfer(world, character, "");
    return Load(world, accountId, nullptr, character.at("id"), origin);
}

Json& Notify(World& world, const std::string& accountId, const std::string& type, const std::string& title,
             const std::string& body, const Json& data)
{
    return world.Insert("notifications", {{"user_id", accountId},
                                          {"type", type},
                                          {"template_id", type},
                                          {"title", title},
                                          {"body", body},
                                          {"data", data},
                                          {"is_read", false},
                                          {"created_at", IsoTime(world.Now())},
                                          {"expires_at", IsoTime(world.Now() + SecondsKept)},
                                          {"read_at", nullptr}});
}
} // namespace Sandbox::Deliveries
