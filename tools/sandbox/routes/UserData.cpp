// The player's whole state, and the records that are fetched one at a time.

#include "sandbox/Archives.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Stats.h"

namespace Sandbox
{
namespace
{
Reply Sync(Call& call)
{
    auto& world = call.world;
    const auto id = call.AccountId();
    auto stats = Json::array();
    for (const char* name : {Stats::Energy, Stats::Morale, Stats::Capacity})
        stats.push_back(Stats::Get(world, id, name));
    auto brigades = Json::array();
    for (const Json* brigade : world.Where("brigades", "user_id", id))
        brigades.push_back(Brigades::Describe(*brigade));

    const Json document{{"user_data", Accounts::Describe(world, id)},
                        {"user_profile", Accounts::Profile(world, id)},
                        {"user_stats", stats},
                        {"player_characters", ToArray(Characters::AllOf(world, id))},
                        {"user_items", ToArray(world.Where("items", "user_id", id))},
                        {"brigades", brigades}};
    return Reply::Bytes(MakeGzip(document.dump()), "application/gzip");
}

Reply StackOfType(Call& call)
{
    const Json* stack = Items::Find(call.world, call.AccountId(), call.Param("type"));
    if (!stack)
        throw Refusal("Item not found", 404);
    return *stack;
}

Routes::Handler StatRoute(const char* name)
{
    return [name](Call& call) { return Stats::Get(call.world, call.AccountId(), name); };
}

/// Anyone who is signed in may see these records.
Routes::Handler RecordRoute(Json (*fetch)(World&, const std::string&))
{
    return [fetch](Call& call) {
        call.AccountId();
        return fetch(call.world, call.Param("id"));
    };
}

void AddUserDataRoutes(Routes& routes)
{
    routes.Get("/data/sync", Sync);
    routes.Get("/userstat/energy", StatRoute(Stats::Energy));
    routes.Get("/userstat/morale", StatRoute(Stats::Morale));
    routes.Get("/userstat/charactercount", StatRoute(Stats::Capacity));
    routes.Get("/items/from-data/{type}", StackOfType);
    routes.Get("/characters/{id}",
               RecordRoute([](World& world, const std::string& id) { return Characters::Get(world, id); }));
    routes.Get("/formation/brigade/{id}", RecordRoute([](World& world, const std::string& id) {
                   return Brigades::Describe(Brigades::Get(world, id));
               }));
    routes.Get("/profile/{id}",
               RecordRoute([](World& world, const std::string& id) { return Accounts::Profile(world, id); }));
}
} // namespace

SANDBOX_ROUTES(AddUserDataRoutes);
} // namespace Sandbox
