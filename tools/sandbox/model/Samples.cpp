/*
 * Fills the world with the other players and stocks rich accounts. Both ways go through Muster,
 * which needs an account whose profile already names a brigade. SeedOnce does its work only while
 * there are no other players, and calls the WorldSeeded hook when they are complete. Enrich has no
 * such guard: a second call would add its characters and items again, though not the gold.
 */
#include "sandbox/model/Samples.h"

#include "sandbox/content/Table.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Hooks.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Stats.h"

namespace Sandbox::Samples
{
namespace
{
struct Member
{
    std::string type;
    int level;
};

// Leaves room to spare beyond the 31 characters that Enrich grants.
constexpr int RichCapacity = 80;
constexpr int RichGold = 1'000'000;
constexpr int RichItems = 50;
constexpr int RichBloodItems = 500;
constexpr int SecondsBetweenLogins = 5 * 60 * 60;

/// Gives the account its hero, who comes first, and puts all the members into its brigade.
void Muster(World& world, const std::string& accountId, const std::vector<Member>& members)
{
    std::vector<std::string> ids;
    ids.reserve(members.size());
    for (const auto& [type, level] : members)
        ids.push_back((ids.empty() ? Accounts::GrantHero : Characters::Grant)(world, accountId, type, level).at("id"));
    Brigades::Fill(world, Brigades::Get(world, Accounts::Profile(world, accountId).at("brigade_id")), ids);
}
} // namespace

void SeedOnce(World& world)
{
    // Returning here also keeps the hook below from being called again for a world that already
    // has its players.
    if (!Accounts::Others(world).empty())
        return;
    auto lastLogin = world.Now();
    for (const auto& player : Content::ReadTable("players"))
    {
        const int level = std::stoi(player.at("level"));
        // The hero goes first because Muster passes the first member to Accounts::GrantHero and
        // the others to Characters::Grant. All share the player's level.
        std::vector<Member> members{{player.at("hero"), level}};
        for (const auto& type : Content::Pieces(player.at("familiars"), ','))
            members.push_back({type, level});

        const auto id = Accounts::CreateOther(world, player.at("name"));
        Muster(world, id, members);
        // Lowered before it is used, so the first player was last seen 5 hours ago, the second 10,
        // and so on.
        lastLogin -= SecondsBetweenLogins;
        // The picture is that of the first familiar, as the hero is member 0. Each player in the
        // table therefore needs at least one familiar.
        Accounts::Profile(world, id).update({{"introduction", player.at("introduction")},
                                             {"last_login_at", IsoTime(lastLogin)},
                                             {"picture", Content::Character(members[1].type).at("id")}});
    }
    Hooks::All().WorldSeeded(world);
}

void Enrich(World& world, const std::string& accountId)
{
    // The hero has to stay at the front of this list, while the order of the roster below is free.
    // In the roster, levels such as 99 stand for the last one, since Grant clamps them to what the
    // type's rarity allows.
    const std::vector<Member> brigade{{"Aldren the Oathbound", 55}, {"Ember Drake", 60}, {"Silvermane", 50},
                                      {"Tower Magus", 52},          {"Runed Golem", 48}, {"Lion of the West", 40},
                                      {"Cliff Harpy", 45},          {"Jade Tiger", 38},  {"Wailing Spectre", 35},
                                      {"Knight Paramount", 42}};
    // Duplicates to evolve, familiars at their last level whose skill can be passed on, and one of each special kind.
    const std::vector<Member> roster{{"Ember Newt", 70},        {"Ember Newt", 70},     {"Ember Newt", 12},
                                     {"Ember Wyvern", 20},      {"Ditch Goblin", 30},   {"Ditch Goblin", 4},
                                     {"Moor Wolf", 30},         {"Moor Wolf", 1},       {"Wayside Sister", 40},
                                     {"Wandering Blade", 70},   {"Rattlebones", 8},     {"Temple Monkey", 3},
                                     {"Fen Skirmisher", 15},    {"Border Archer", 22},  {"Outrider", 40},
                                     {"Shrine Fox", 9},         {"Gilded Griffin", 10}, {"Twin Eclipse", 25},
                                     {"Crimson Fledgling", 20}, {"Labyrinth Bull", 99}, {"Glacier Heart", 99}};

    Stats::SetCapacity(world, accountId, RichCapacity);
    Muster(world, accountId, brigade);
    for (const auto& [type, level] : roster)
        Characters::Grant(world, accountId, type, level);

    // Tops the gold up to the full sum instead of adding it: an account that holds 300 gets
    // 999,700. The other items are added to whatever is there.
    Items::Grant(world, accountId, Content::Gold, RichGold - Items::Count(world, accountId, Content::Gold));
    for (const auto& item : Content::Items())
    {
        // Chests are held only during a campaign.
        if (item.at("item_name") != Content::Gold && item.at("type") != "Chests")
            Items::Grant(world, accountId, item.at("id"),
                         item.at("type") == "Bloodlinked" ? RichBloodItems : RichItems);
    }
}
} // namespace Sandbox::Samples
