/*
 * Has the sandbox backend fight battles with chosen options and checks that their logs add up,
 * that results are applied once, and that the showcase is complete. The fixture asks as the player
 * and reads the replies through the game's own models. Follow replays a log on a table of the
 * units' health and holds it against the end state. The requests go past the local store, which
 * takes up their results only at a sync.
 */
#include "DataManager/Models/Battle.h"
#include "DataManager/StaticDataManager.h"
#include "Support/PlayerTest.h"

#include <set>

namespace Vessalin
{
namespace
{
class SandboxBattleTest : public PlayerTest
{
protected:
    void SetUp() override { Boot(); }

    std::string NewBattle(const std::string& options)
    {
        return FromJson<BattleDto>(ToJson(AskAsPlayer("POST", "/control/battle", options)))->id;
    }

    template <class T>
    T Ask(const std::string& method, const std::string& target)
    {
        // The reply is turned into text and read back as a model of the game, so a test sees what
        // the game would see. A reply that cannot be read as one has no value to dereference.
        return *FromJson<T>(ToJson(AskAsPlayer(method, target)));
    }

    Battle Start(const std::string& id) { return Ask<Battle>("POST", "/battles/" + id + "/start"); }
    CurrentStats StatsOf(const std::string& id) { return Ask<PlayerCharacter>("GET", "/characters/" + id).Stats(); }
};

std::vector<BattleSlotSnapshot> BothSides(const BattleSnapshot& snapshot)
{
    auto slots = snapshot.player.slots;
    slots.insert(slots.end(), snapshot.enemy.slots.begin(), snapshot.enemy.slots.end());
    return slots;
}

/// Follows the health through the log, and expects a death exactly where it runs out.
void Follow(const Battle& battle, std::map<std::string, CurrentStats>& units)
{
    using enum BattleActionType;
    std::set<int> ids;
    std::set<std::string> fallen;
    // Health is clamped after each entry, not at the end. With 30 of 100 left, a hit of 50 gives 0
    // and a heal of 20 then gives 20; an unclamped sum would give 0.
    const auto change = [&](const std::string& id, int by) {
        units.at(id).currentHP = std::clamp(units.at(id).currentHP + by, 0, units.at(id).HP);
    };
    for (const auto& entry : battle.battlelog)
    {
        EXPECT_TRUE(ids.insert(entry.id).second);
        // The entry's own id is already in the set, so it may refer to itself or to an earlier
        // entry, but not to a later one.
        EXPECT_TRUE(ids.contains(entry.r));
        const auto kind = static_cast<BattleActionType>(entry.t);
        if (kind == NormalAttack || kind == SkillAttack || kind == AfflictionTick || kind == Drain)
        {
            EXPECT_FALSE(fallen.contains(entry.tg)) << "entry " << entry.id << " hits the dead";
            change(entry.tg, -entry.amount);
        }
        // A drain works on both ends: the target lost the amount above, and the unit in a gains
        // the same here.
        if (kind == Heal || kind == Revive || kind == Drain)
            change(kind == Drain ? entry.a : entry.tg, entry.amount);
        // Once revived, a unit may be hit and may die again.
        if (kind == Revive)
            fallen.erase(entry.tg);
        if (kind == Death)
        {
            // The death must come after the blow that emptied the health, and a second one needs a
            // revive in between.
            EXPECT_EQ(units.at(entry.tg).currentHP, 0);
            EXPECT_TRUE(fallen.insert(entry.tg).second);
        }
    }
    // Finds a unit that ran out of health without a death entry, as well as one that the end state
    // counts wrongly.
    for (const auto& slot : BothSides(*battle.end_state))
    {
        EXPECT_EQ(slot.alive, units.at(slot.character_id).currentHP > 0);
        EXPECT_EQ(slot.alive, !fallen.contains(slot.character_id));
    }
}
} // namespace

TEST_F(SandboxBattleTest, FightsWriteLogsThatAddUp)
{
    std::set<bool> outcomes;
    // Twenty battles, from level 20 to level 96.
    for (int level = 20; level < 100; level += 4)
    {
        const auto battle =
            Start(NewBattle(fmt::format(R"({{"type": "Event", "level": {}, "experience": 0}})", level)));
        std::map<std::string, CurrentStats> units;
        // The health is read after the fight, which works only because an Event battle leaves the
        // stored health as it was.
        for (const auto& slot : BothSides(*battle.initial_state))
            units[slot.character_id] = StatsOf(slot.character_id);
        Follow(battle, units);
        outcomes.insert(battle.player_is_winner);
    }
    EXPECT_EQ(outcomes.size(), 2U) << "weak enemies lose and strong ones win";
    EXPECT_EQ(CacheDifference(), "") << "only a campaign battle leaves wounds";
}

TEST_F(SandboxBattleTest, ALostCampaignBattleKeepsItsWoundsAndStaysOpen)
{
    const auto id = NewBattle(R"({"outcome": "loss"})");
    const auto battle = Start(id);
    EXPECT_FALSE(battle.player_is_winner);
    for (const auto& slot : battle.end_state->player.slots)
        EXPECT_EQ(StatsOf(slot.character_id).currentHP, 0);
    EXPECT_FALSE(Ask<BattleDto>("GET", "/battles/" + id).is_finished);
    // A lost battle can be started again, but the wounded enter it as they left it.
    EXPECT_FALSE(Start(id).initial_state->player.slots.at(0).alive);
}

TEST_F(SandboxBattleTest, AWinIsAppliedOnceAndOffersItsCaptivesOnce)
{
    const auto id = NewBattle(R"({"outcome": "win", "level_up": true, "enemies": 2})");
    const auto level = Store().Profile()->level;
    const auto owned = Store().Characters().size();
    EXPECT_TRUE(Start(id).player_is_winner);
    // Unlike a lost battle, a won one refuses a second start.
    EXPECT_ANY_THROW(Start(id));
    // This object keeps the count from before the use, to be compared after the sync.
    const auto mead = Store().GetItemByDataId(StaticDataManager::Instance()->GetItem("Binding Mead")->id);
    AskAsPlayer("POST", "/items/use/" + mead->id);
    // No captives are left to offer, so the use is refused and costs no second item.
    EXPECT_ANY_THROW(AskAsPlayer("POST", "/items/use/" + mead->id));

    Await(Store().SyncFromServer());
    EXPECT_EQ(Store().Profile()->level, level + 1);
    EXPECT_EQ(Store().Characters().size(), owned + 2);
    EXPECT_EQ(Store().GetItem(mead->id)->count, mead->count - 1);
    // The replay comes after the sync, so anything it changed on the backend would show as a
    // difference.
    AskAsPlayer("POST", "/battles/" + id + "/replay");
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(SandboxBattleTest, TheShowcaseHoldsEveryKindAndPattern)
{
    std::set<int> kinds;
    std::set<SkillPattern> patterns;
    for (const auto& entry : Start(NewBattle(R"({"outcome": "showcase"})")).battlelog)
    {
        kinds.insert(entry.t);
        // A pattern is looked up for skill attacks only; value() throws if such an entry names no
        // skill.
        if (static_cast<BattleActionType>(entry.t) == BattleActionType::SkillAttack)
            patterns.insert(StaticDataManager::Instance()->GetSkill(entry.skill.value())->skillPattern.value());
    }
    // The counts are compared with the enums themselves, so a member added there fails here until
    // the showcase holds it.
    EXPECT_EQ(kinds.size(), MembersOf<BattleActionType>().size());
    EXPECT_EQ(patterns.size(), MembersOf<SkillPattern>().size());
}
} // namespace Vessalin
