/*
 * Checks rules of the sandbox's model: growth by experience, the return of energy, and the choice
 * of a hero. The first two tests work on a bare World whose clock they move themselves. The last
 * goes through the server's requests with a login token and looks into the world behind them.
 */
#include "sandbox/Server.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Stats.h"

#include <gtest/gtest.h>

namespace Sandbox
{
namespace
{
TEST(SampleWorld, EveryTypeLevelsUpToItsFullStats)
{
    World world;
    for (const auto& type : Content::Characters())
    {
        auto& character = Characters::Grant(world, "", type.at("id"));
        // The call returns the levels gained. Reaching the threshold gives none yet; one point
        // more does.
        EXPECT_EQ(Characters::AddExperience(world, character, character.at("xp_to_next_level")), 0);
        EXPECT_EQ(Characters::AddExperience(world, character, 1), 1);
        // Far more than is needed, to reach the last level, where nothing remains to be earned.
        Characters::AddExperience(world, character, 1'000'000);
        EXPECT_EQ(character["current_stats"]["currentHP"], type.at("max_stats").at("HP")) << type.at("id");
        EXPECT_EQ(character["xp_to_next_level"], 0);
    }
}

TEST(SampleWorld, EnergyReturnsWithTimeUpToItsMaximum)
{
    World world;
    const auto id = Accounts::CreateOther(world, "Ann");
    // An hour at full energy must not be saved up: after spending 10 of 30, a request for 21 is
    // still refused.
    world.AdvanceClock(3600);
    Stats::Spend(world, id, Stats::Energy, 10);
    EXPECT_THROW(Stats::Spend(world, id, Stats::Energy, 21), Refusal);
    // The 270 seconds give one point and leave a part over. Only if that part is kept do the next
    // 100 seconds complete a second point.
    for (const auto [seconds, energy] : {std::pair{270, 21}, {100, 22}, {9000, 30}})
    {
        world.AdvanceClock(seconds);
        EXPECT_EQ(Stats::Get(world, id, Stats::Energy)["value"], energy);
    }
}

TEST(SampleWorld, AHeroIsChosenOnceAndGoesWithTheAccount)
{
    Server server;
    const std::string token =
        Json::parse(server.Ask("POST", "/auth/guest-login", R"({"device_id": "phone"})").body).at("access_token");
    const auto choose = [&](const std::string& type) {
        return server.Ask("POST", "/characters/choose-hero/" + type, "", token);
    };
    // A refused type does not use up the choice, as the next call shows.
    EXPECT_EQ(choose("moor-wolf").status, 404);
    const auto hero = Json::parse(choose("maelis-duskweaver").body);
    EXPECT_EQ(choose("borrun-deepdelver").status, 400);
    server.WithWorld([&](World& world) {
        const auto& brigade = Brigades::Get(world, Accounts::Profile(world, hero.at("owner_id")).at("brigade_id"));
        // The chosen hero takes the first place in the account's brigade.
        EXPECT_EQ(brigade.at("assignments").at(0).at("playerCharacter_id"), hero.at("id"));
    });

    EXPECT_EQ(server.Ask("DELETE", "/auth/delete-account", "", token).status, 200);
    server.WithWorld([&](World& world) {
        // The whole world is searched as text, so an id left behind in any other record is found
        // too.
        EXPECT_EQ(world.document.dump().find(hero.at("owner_id").get<std::string>()), std::string::npos);
    });
}
} // namespace
} // namespace Sandbox
