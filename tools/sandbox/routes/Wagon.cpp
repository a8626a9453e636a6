/*
 * Serves a per-account queue of rewards, each a character or an item stack, that players list and
 * then claim over HTTP. Reads and claims both go through the same expiry test, and both claim
 * routes end in HandOver, which moves the content to the account and then drops the wagon row. A
 * hook on account creation can fill the queue with gifts.
 */
#include "sandbox/Routes.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Deliveries.h"
#include "sandbox/model/Hooks.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Offers.h"

namespace Sandbox
{
namespace
{
// The bound is inclusive: an entry that expires at 12:00:00 is already gone when the clock reads
// 12:00:00.
bool HasExpired(const World& world, const Json& entry)
{
    return ParseIsoTime(entry.at("expires_at")) <= world.Now();
}

std::vector<Json*> Waiting(World& world, const std::string& accountId)
{
    auto entries = world.Where("wagon", "user_id", accountId);
    // Drops only the pointers from the local list; expired rows stay in the table.
    std::erase_if(entries, [&](const Json* entry) { return HasExpired(world, *entry); });
    return entries;
}

void HandOver(World& world, const Json& entry)
{
    const std::string accountId = entry.at("user_id");
    if (const auto& characterId = entry.at("player_character_id"); !characterId.is_null())
    {
        // Must precede the transfer, so that a refusal for lack of room leaves the character and
        // the wagon row as they were.
        Characters::RequireRoom(world, accountId);
        Characters::Transfer(world, Characters::Get(world, characterId), accountId);
    }
    else
    {
        const std::string stackId = entry.at("user_item_id");
        const auto& stack = world.Row("items", stackId, "Item");
        // Item data and count are read from the waiting stack, so the grant has to come before
        // that row is erased.
        Items::Grant(world, accountId, stack.at("item_data_id"), stack.at("count"));
        world.Table("items").erase(stackId);
    }
    // Comes last because entry refers to the row being erased; callers must not use it afterwards.
    world.Table("wagon").erase(entry.at("id").get<std::string>());
}

Reply List(Call& call)
{
    const auto accountId = call.AccountId();
    // Runs before the wagon is read, so any change it makes there shows in this reply.
    Offers::CloseExpired(call.world);
    return {{"id", accountId}, {"entries", ToArray(Waiting(call.world, accountId))}};
}

/// A stack that waits in the player's wagon, or that the player owns.
Reply Stack(Call& call)
{
    // An expired entry is not matched here, so its stack falls through to the ownership lookup
    // below.
    for (const Json* entry : Waiting(call.world, call.AccountId()))
        if (entry->at("user_item_id") == call.Param("id"))
            return call.world.Row("items", call.Param("id"), "Item");
    return Items::Owned(call.world, call.AccountId(), call.Param("id"));
}

Reply Claim(Call& call)
{
    const auto& entry = call.world.OwnedRow("wagon", call.Param("id"), "Reward", call.AccountId());
    if (HasExpired(call.world, entry))
        throw Refusal("This reward has expired");
    HandOver(call.world, entry);
    return Reply::Success("Reward claimed");
}

/// All or nothing, since the client books every row.
Reply ClaimAll(Call& call)
{
    // The list is built before the first handover, so erasing wagon rows does not change what the
    // loop walks over.
    for (const Json* entry : Waiting(call.world, call.AccountId()))
        HandOver(call.world, *entry);
    return Reply::Success("All rewards claimed");
}

void LoadWelcomeGifts(World& world, const std::string& accountId, bool rich)
{
    if (!rich)
        return;
    Deliveries::SendCharacter(world, accountId, Characters::Grant(world, "", "White Hart", 12), "Welcome gift");
    Deliveries::SendItem(world, accountId, Content::Gold, 25'000, "Welcome gift");
    Deliveries::SendItem(world, accountId, "Sunken Crown", 2, "Found by the road");
}

void AddWagonRoutes(Routes& routes)
{
    routes.Get("/wagon", List);
    routes.Get("/items/{id}", Stack);
    routes.Post("/wagon/{id}/claim", Claim);
    // Has one path segment fewer than the single claim route, so the two patterns cannot match the
    // same request.
    routes.Post("/wagon/claim", ClaimAll);
}
} // namespace

SANDBOX_ROUTES(AddWagonRoutes);
SANDBOX_HOOK(AccountCreated, LoadWelcomeGifts);
} // namespace Sandbox
