/*
 * Serves the campaign map, its enemies and a player's run through it, and lets tests set up a run
 * or decide its battle. Player routes take the account from the call; those that act on a run find
 * it by account and campaign id, then hand it to the Campaigns model, which works out the moves
 * and the progress. The two control routes get their account from Accounts::Controlled instead. No
 * state is kept here: runs and battles live in the world.
 */
#include "sandbox/model/Campaigns.h"

#include "sandbox/content/Content.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Battles.h"

namespace Sandbox
{
namespace
{
// The account id is asked for and dropped: the campaign data is the same for every player, but the
// request still goes through the account lookup.
const Content::Campaign& AskedFor(Call& call)
{
    call.AccountId();
    return Content::FindCampaign(call.Param("id"));
}

// Returns a reference to the stored run, so that Move and Withdraw change the world and not a
// copy. The first run with the campaign's id wins.
Json& RunOf(Call& call)
{
    for (Json* run : call.world.Where("runs", "user_id", call.AccountId()))
        if (run->at("campaign_id") == call.Param("id"))
            return *run;
    throw Refusal("You are not on this campaign", 404);
}

Reply Graph(Call& call)
{
    const auto& campaign = AskedFor(call);
    // The id doubles as the campaign's name.
    return {{"id", campaign.id}, {"name", campaign.id}, {"nodes", campaign.nodes}};
}

Reply Enemies(Call& call)
{
    const auto& campaign = AskedFor(call);
    // A copy, because the boss is appended to it and the shared campaign data must stay as it is.
    // The boss, if there is one, comes last.
    auto types = campaign.enemies;
    if (!campaign.boss.empty())
        types.push_back(campaign.boss);
    auto enemies = Json::array();
    for (const auto& type : types)
        enemies.push_back({{"characterData_id", Content::Character(type).at("id")}});
    return enemies;
}

Reply Start(Call& call)
{
    const auto& run = Campaigns::Start(call.world, call.AccountId(), call.Param("id"), call.body.at("brigade_id"));
    return Campaigns::Describe(call.world, run);
}

Reply Move(Call& call)
{
    return Campaigns::Move(call.world, RunOf(call), call.body.at("target_node_id"));
}

Reply Withdraw(Call& call)
{
    Campaigns::Withdraw(call.world, RunOf(call));
    return Reply::Success("You have withdrawn");
}

/// Starts a campaign with the brigade that the player's profile shows.
Reply SetUp(Call& call)
{
    const auto accountId = Accounts::Controlled(call);
    // The default is wrapped in Json so that both branches have the same type before the
    // conversion to a string.
    const std::string id = call.body.contains("id") ? call.body.at("id") : Json(Content::LongMarch);
    return Campaigns::Start(call.world, accountId, id, Accounts::Profile(call.world, accountId).at("brigade_id"));
}

// Sets the winner on the battle that the active run is waiting for. "win" must be a JSON boolean;
// get<bool>() throws on a number or a string.
Reply DecideBattle(Call& call)
{
    const Json* run = Campaigns::Active(call.world, Accounts::Controlled(call));
    const auto id = run ? Campaigns::PendingBattle(call.world, *run) : "";
    Battles::Get(call.world, id)["player_wins"] = call.body.at("win").get<bool>();
    return {};
}

void AddCampaignRoutes(Routes& routes)
{
    routes.Get("/campaigns/career", [](Call& call) { return Campaigns::Career(call.world, call.AccountId()); });
    routes.Get("/campaigns/{id}", Graph);
    routes.Get("/campaigns/{id}/enemies", Enemies);
    routes.Get("/campaigns/{id}/progress", [](Call& call) { return Campaigns::Describe(call.world, RunOf(call)); });
    routes.Get("/campaigns/{id}/moves", [](Call& call) { return Campaigns::OpenMoves(call.world, RunOf(call)); });
    routes.Post("/campaigns/{id}/start", Start);
    routes.Post("/campaigns/{id}/move", Move);
    routes.Post("/campaigns/{id}/withdraw", Withdraw);
    routes.Post("/control/campaign", SetUp);
    routes.Post("/control/campaign-battle", DecideBattle);
}
} // namespace

SANDBOX_ROUTES(AddCampaignRoutes);
} // namespace Sandbox
