#include "sandbox/Routes.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Pacts.h"

namespace Sandbox
{
namespace
{
Json Describe(const Pacts::Pact& pact)
{
    return {{"id", pact.id},
            {"name", pact.name},
            {"description", ""},
            {"item_data_id", Content::Item(pact.ticket).at("id")},
            {"free_daily_pulls", pact.freeOnceADay ? 1 : 0},
            {"created_at", IsoTime(0)},
            {"end_date", nullptr},
            {"cost", pact.ticketsPerPull > 1 ? Json(pact.ticketsPerPull) : Json()}};
}

/// Each rarity is half as likely as the one below it.
std::map<std::string, int> Weights(const Pacts::Pact& pact)
{
    std::map<std::string, int> weights;
    for (const auto& type : Content::Familiars(pact.lowest, pact.highest))
        weights[type] = 1 << (pact.highest - Content::Character(type).at("rarity").get<int>());
    return weights;
}

Reply List(Call& call)
{
    call.AccountId();
    auto pacts = Json::array();
    for (const auto& pact : Pacts::All)
        pacts.push_back(Describe(pact));
    return {{"pacts", pacts}};
}

Reply Pulls(Call& call)
{
    auto pulls = Json::array();
    for (const auto& pact : Pacts::All)
        pulls.push_back({{"id", pact.id}, {"count", Pacts::PullsLeft(call.world, call.AccountId(), pact)}});
    return pulls;
}

Reply Detail(Call& call)
{
    const auto& pact = Pacts::Get(call.Param("id"));
    auto detail = Describe(pact);
    detail["pulls"] = Pacts::PullsLeft(call.world, call.AccountId(), pact);
    for (const auto& [type, weight] : Weights(pact))
        detail["characterAssociations"].push_back({{"character_data_id", type}, {"weight", weight}});
    return detail;
}

Reply Summon(Call& call)
{
    const auto accountId = call.AccountId();
    const auto& pact = Pacts::Get(call.Param("id"));
    if (call.Param("count") != "1" && call.Param("count") != "10")
        throw Refusal("A summon draws 1 or 10", 422);
    const int count = std::stoi(call.Param("count"));
    Characters::RequireRoom(call.world, accountId, count);
    Pacts::Pay(call.world, accountId, pact, count);

    std::vector<std::string> lots;
    for (const auto& [type, weight] : Weights(pact))
        lots.insert(lots.end(), weight, type);
    auto drawn = Json::array();
    while (std::ssize(drawn) < count)
        drawn.push_back(
            Characters::Grant(call.world, accountId, lots.at(call.world.Roll(0, static_cast<int>(lots.size()) - 1))));
    return {{"characters", drawn}};
}

void AddSummonRoutes(Routes& routes)
{
    routes.Get("/summon/pacts", List);
    routes.Get("/summon/pacts/pulls", Pulls);
    routes.Get("/summon/pacts/{id}", Detail);
    routes.Post("/summon/{id}/{count}", Summon);
}
} // namespace

SANDBOX_ROUTES(AddSummonRoutes);
} // namespace Sandbox
