/*
 * Lets a player look at, start and replay a battle, and lets tests set one up. AskedFor turns the
 * id in the path into the caller's own battle, which Battles::Resolve then fights in place, so
 * that its "result" can be returned. SetUp turns the request's options into a plan for
 * Battles::Create and answers with the id that the other routes take.
 */
#include "sandbox/model/Battles.h"

#include "sandbox/model/Accounts.h"
#include "sandbox/model/Characters.h"

namespace Sandbox
{
namespace
{
Json& AskedFor(Call& call)
{
    return call.world.OwnedRow("battles", call.Param("id"), "Battle", call.AccountId());
}

Reply Header(Call& call)
{
    const auto& battle = AskedFor(call);
    Json header;
    // Only these keys are copied, so the header does not give away the "result".
    for (const char* key : {"id", "battle_type", "player_brigade_id", "enemy_brigade_id", "started", "is_finished"})
        header[key] = battle.at(key);
    return header;
}

Reply Start(Call& call)
{
    auto& battle = AskedFor(call);
    // A finished battle is not fought again here; its result comes from Replay.
    if (battle.at("is_finished"))
        throw Refusal("This battle is over");
    Battles::Resolve(call.world, battle);
    return battle.at("result");
}

Reply Replay(Call& call)
{
    // Two flags decide: finished but not started is fought now, while finished and started returns
    // the stored result, so watching again changes nothing.
    auto& battle = AskedFor(call);
    if (!battle.at("is_finished"))
        throw Refusal("This battle has not been fought yet");
    // One that was only called finished is fought when it is first watched, which is when the client applies it.
    if (!battle.at("started"))
        Battles::Resolve(call.world, battle);
    return battle.at("result");
}

Battles::Type TypeNamed(const std::string& name)
{
    const std::map<std::string, Battles::Type> types{{"Campaign", Battles::Campaign},
                                                     {"Tournament", Battles::Tournament},
                                                     {"Event", Battles::Event},
                                                     {"Friendly", Battles::Friendly}};
    // Names must match exactly, capitals included.
    if (!types.contains(name))
        throw Refusal("There is no battle type " + name, 422);
    return types.at(name);
}

/// The least experience that takes the hero to the next level.
int ExperienceToLevelUp(World& world, const std::string& accountId)
{
    const auto* hero = Characters::HeroOf(world, accountId);
    if (!hero)
        throw Refusal("The player has no hero");
    // With 40 experience and 100 for the next level this gives 61, which takes the total to 101,
    // one past the mark.
    return hero->at("xp_to_next_level").get<int>() - hero->at("experience").get<int>() + 1;
}

/// Sets a battle up for the brigade that the player's profile shows. See docs/testing.md for the options.
Reply SetUp(Call& call)
{
    constexpr int FullBrigade = 5;
    auto& world = call.world;
    // A request without a JSON object as its body gets every default: a campaign battle against
    // five enemies at the level of the player's profile.
    const auto options = call.body.is_object() ? call.body : Json::object();
    const auto accountId = Accounts::Controlled(call);
    const auto& profile = Accounts::Profile(world, accountId);
    const auto types = Battles::DrawEnemies(world, options.value("enemies", FullBrigade), Content::Epic);
    const auto outcome = options.value("outcome", "");

    // Members are initialized in the order written, so an unknown type is refused before
    // MusterEnemies runs.
    Battles::Plan plan{.type = TypeNamed(options.value("type", "Campaign")),
                       .playerBrigadeId = profile.at("brigade_id"),
                       .enemyBrigadeId =
                           Battles::MusterEnemies(world, types, options.value("level", profile.at("level").get<int>())),
                       .precomputed = options.value("precomputed", false),
                       .showcase = outcome == "showcase"};
    // "win" and "loss" fix the winner, "showcase" has its own flag in the plan, and an empty
    // outcome leaves the plan's rules alone.
    if (outcome == "win" || outcome == "loss")
        plan.rules.playerWins = outcome == "win";
    else if (!outcome.empty() && !plan.showcase)
        throw Refusal("There is no outcome " + outcome, 422);
    // A stated experience takes precedence over "level_up".
    if (options.contains("experience"))
        plan.experience = options.at("experience").get<int>();
    else if (options.value("level_up", false))
        plan.experience = ExperienceToLevelUp(world, accountId);
    return {{"id", Battles::Create(world, accountId, plan)}};
}

void AddBattleRoutes(Routes& routes)
{
    routes.Get("/battles/{id}", Header);
    routes.Post("/battles/{id}/start", Start);
    routes.Post("/battles/{id}/replay", Replay);
    routes.Post("/control/battle", SetUp);
}
} // namespace

SANDBOX_ROUTES(AddBattleRoutes);
} // namespace Sandbox
