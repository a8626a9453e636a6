/*
 * Lists the heroes a player can pick from and grants the chosen one. The list joins the texts of
 * the "heroes" table with the ids and skills of the character types, and its ids are what the
 * choosing route expects. An account gets a hero this way only while it has none.
 */
#include "sandbox/content/Table.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Hooks.h"

namespace Sandbox
{
namespace
{
Reply ListHeroes(Call& call)
{
    call.AccountId();
    auto heroes = Json::array();
    for (const auto& line : Content::ReadTable("heroes"))
    {
        const auto& type = Content::Character(line.at("name"));
        // The skill shown is the type's first, so every hero type needs at least one.
        heroes.push_back({{"id", type.at("id")},
                          {"name", line.at("name")},
                          {"slogan", line.at("slogan")},
                          {"description", line.at("description")},
                          {"skill", type.at("skill_assets").at(0).at("skill_name")}});
    }
    return heroes;
}

Reply ChooseHero(Call& call)
{
    const auto accountId = call.AccountId();
    if (Characters::HeroOf(call.world, accountId))
        throw Refusal("You already have a hero");
    // The id in the path could name any character type, so ordinary ones are turned away here.
    if (Content::Character(call.Param("id")).at("rarity") != Content::Hero)
        throw Refusal("Hero not found", 404);

    const auto& hero = Accounts::GrantHero(call.world, accountId, call.Param("id"));
    // The hook runs after the grant, and the brigade id is read from the profile as it stands by
    // then.
    Hooks::All().HeroChosen(call.world, accountId, Accounts::Profile(call.world, accountId).at("brigade_id"));
    return hero;
}

void AddHeroRoutes(Routes& routes)
{
    routes.Get("/characters/heroes", ListHeroes);
    routes.Post("/characters/choose-hero/{id}", ChooseHero);
}
} // namespace

SANDBOX_ROUTES(AddHeroRoutes);
} // namespace Sandbox
