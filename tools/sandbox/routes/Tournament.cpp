// The tables "tournaments", with each account's streak, "tournament_battles" and "tournament_rewards".

#include "sandbox/model/Accounts.h"
#include "sandbox/model/Battles.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Hooks.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Stats.h"

namespace Sandbox
{
namespace
{
constexpr int Opponents = 3;
constexpr int WinsPerRound = 3;
constexpr int StreakSeconds = 10 * 60;
constexpr int MedalsPerRound = 5;

/// A streak that has run out of time reads as none.
Json& StateOf(World& world, const std::string& accountId)
{
    auto& state = world.Table("tournaments")[accountId];
    if (state.is_null())
        state = {{"id", world.NewId()},
                 {"user_id", accountId},
                 {"streak_started_at", nullptr},
                 {"daily_wins", 0},
                 {"last_win_at", nullptr}};
    if (const auto& started = state["streak_started_at"];
        started.is_null() || started < IsoTime(world.Now() - StreakSeconds))
        state.update({{"current_streak", 0}, {"streak_started_at", nullptr}});
    state["ranking_date"] = IsoTime(world.Now()).substr(0, std::size("2000-01-01") - 1);
    return state;
}

/// Three neighbours in strength, and stronger ones as the streak grows.
Reply ListOpponents(Call& call)
{
    const auto accountId = call.AccountId();
    const int streak = StateOf(call.world, accountId).at("current_streak");
    const auto others = Accounts::Others(call.world);
    const int first = std::min(streak, static_cast<int>(others.size()) - Opponents);
    auto opponents = Json::array();
    for (int rank = first; rank < first + Opponents; ++rank)
    {
        const auto& profile = Accounts::Profile(call.world, others.at(rank));
        opponents.push_back({{"id", "opponent-" + std::to_string(rank)},
                             {"user_id", accountId},
                             {"enemy_user_id", others[rank]},
                             {"enemy_brigade_id", profile.at("brigade_id")},
                             {"brigade", Brigades::Describe(Brigades::Get(call.world, profile.at("brigade_id")))},
                             {"profile",
                              {{"username", profile.at("username")},
                               {"level", profile.at("level")},
                               {"picture", profile.at("picture")}}}});
    }
    return {{"current_streak", streak}, {"opponents", opponents}};
}

Reply Start(Call& call)
{
    const auto accountId = call.AccountId();
    const bool allOut = call.body.at("all_out_battle");
    Stats::Spend(call.world, accountId, Stats::Morale, allOut ? 3 : 1);
    const auto battleId = Battles::Create(call.world, accountId,
                                          {.type = Battles::Tournament,
                                           .playerBrigadeId = call.body.at("player_brigade_id"),
                                           .enemyBrigadeId = call.body.at("enemy_brigade_id"),
                                           .rules = {.allOut = allOut}});
    call.world.Table("tournament_battles")[battleId] = {
        {"id", battleId}, {"user_id", accountId}, {"created_at", IsoTime(call.world.Now())}};
    return {{"battle_id", battleId}, {"current_streak", StateOf(call.world, accountId).at("current_streak")}};
}

void CountBattle(World& world, Json& battle, bool won)
{
    if (!world.Table("tournament_battles").contains(battle.at("id")))
        return;
    auto& state = StateOf(world, battle.at("user_id"));
    if (!won)
    {
        state["streak_started_at"] = nullptr;
        return;
    }

    const int streak = state.at("current_streak").get<int>() + 1;
    state.update({{"current_streak", streak},
                  {"daily_wins", state.at("daily_wins").get<int>() + 1},
                  {"last_win_at", IsoTime(world.Now())}});
    if (streak == 1)
        state["streak_started_at"] = IsoTime(world.Now());
    if (streak % WinsPerRound == 0)
        world.Insert("tournament_rewards",
                     {{"user_id", battle.at("user_id")}, {"battle_id", battle.at("id")}, {"player_is_winner", true}});
}

/// Granted as they are fetched, which is when the client books them; so each is delivered once.
Reply DeliverRewards(Call& call)
{
    auto& world = call.world;
    const auto accountId = call.AccountId();
    auto delivered = ToArray(world.Where("tournament_rewards", "user_id", accountId));
    for (auto& round : delivered)
    {
        world.Table("tournament_rewards").erase(round.at("id").get<std::string>());
        const auto& medals = Items::Grant(world, accountId, "Arena Medal", MedalsPerRound);
        round["rewards"].push_back(
            {{"item_id", medals.at("item_data_id")}, {"character_id", nullptr}, {"amount", MedalsPerRound}});
        if (Characters::FreeRoom(world, accountId) == 0)
            continue;
        const auto& recruit = Characters::Grant(world, accountId, Battles::DrawEnemies(world, 1, Content::Rare).at(0));
        round["rewards"].push_back({{"item_id", nullptr}, {"character_id", recruit.at("id")}, {"amount", 1}});
    }
    return delivered;
}

/// Newest first, and each from the other player's side.
Reply History(Call& call)
{
    auto entries = Json::array();
    for (const Json* fought : call.world.Where("tournament_battles", "user_id", call.AccountId()))
    {
        const auto& battle = Battles::Get(call.world, fought->at("id"));
        const auto& other =
            Accounts::Profile(call.world, Brigades::Get(call.world, battle.at("enemy_brigade_id")).at("user_id"));
        entries.insert(entries.begin(), Json{{"id", battle.at("id")},
                                             {"player_id", other.at("user_id")},
                                             {"player_brigade_id", battle.at("enemy_brigade_id")},
                                             {"enemy_brigade_id", battle.at("player_brigade_id")},
                                             {"player_is_winner", Battles::OutcomeOf(call.world, battle.at("id")) ==
                                                                      Battles::Outcome::Lost},
                                             {"is_finished", battle.at("is_finished")},
                                             {"created_at", fought->at("created_at")},
                                             {"username", other.at("username")},
                                             {"picture", other.at("picture")}});
    }
    return entries;
}

void AddTournamentRoutes(Routes& routes)
{
    routes.Get("/tournament/opponents", ListOpponents);
    routes.Get("/tournament/state", [](Call& call) { return StateOf(call.world, call.AccountId()); });
    routes.Post("/tournament/start", Start);
    routes.Get("/tournament/rewards", DeliverRewards);
    routes.Get("/tournament/history", History);
}
} // namespace

SANDBOX_ROUTES(AddTournamentRoutes);
SANDBOX_HOOK(BattleFought, CountBattle);
} // namespace Sandbox
