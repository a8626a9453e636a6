/*
 * Plays events made by hand on the tiles of a real battle scene, and checks how long that takes
 * and what it leaves on the tiles. The fixture arranges a battle and enters it without starting
 * it, so that the health changes only through what a test plays. Some tests send events through
 * the replay manager, which finds the tiles by the IDs of the units, while others call the effects
 * of a tile or the banners directly. Effects that are not awaited go on while the test looks at
 * them, which is how overlaps and moments in mid-motion are checked.
 */
#include "Scenes/Battle/Banners/MessageBannerManager.h"
#include "Scenes/Battle/Banners/SkillBanner.h"
#include "Scenes/Battle/BattleTest.h"
#include "Scenes/Battle/Replay/BattleReplayManager.h"
#include "Scenes/Battle/Replay/BattleTiming.h"

#include <climits>

namespace Vessalin
{
namespace
{
using enum BattleActionType;
using Texts = std::vector<std::string>;

/// Plays hand-made events on the tiles of a battle that has not been started.
class ReplayPlaybackTest : public BattleTest
{
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        Arrange(R"({"type": "Friendly"})");
        Enter();
    }

    // A null unit is written as the ID "nobody", which lets a test send events whose actor or
    // target has no tile.
    static BattleEvent Step(BattleActionType kind, const Unit& actor, const Unit& target, int value = 0,
                            std::optional<std::string> skill = {})
    {
        return {.ActionType = kind,
                .ActorId = actor ? IdOf(actor) : "nobody",
                .TargetId = target ? IdOf(target) : "nobody",
                .Skill = std::move(skill),
                .Value = value};
    }

    /// All the events belong to one root.
    static Task<> Begin(std::vector<BattleEvent> events, std::optional<BattleSnapshot> endState = {})
    {
        // IDs follow the position, so that copies of one step, such as three equal hits, become
        // the distinct events 0, 1 and 2.
        for (int id = 0; auto& event : events)
            event.Id = id++;
        return BattleReplayManager::Instance()->PlayReplay({.EndState = std::move(endState), .Events = events});
    }

    /// Yields how many seconds it took.
    double Play(std::vector<BattleEvent> events)
    {
        const double start = Time::Now();
        Await(Begin(std::move(events)));
        return Time::Now() - start;
    }

    // Measured from the maximum, so 0 means full health whatever unit stands on the tile.
    static int WoundOf(const Unit& unit) { return unit->GetMaxHP() - HPOf(unit); }

    Color TintOfFoe(int index)
    {
        // Tiles are counted from 1 and foes from 0, so foe 4 is on slotTile#5.
        return driver->Find(fmt::format("enemyView>slotTile#{}>characterImage", index + 1)).As<Picture>().GetColor();
    }

    Texts Icons()
    {
        // Gives the sprite names in the order of the icons on the screen, so the tests check the
        // order as well.
        Texts names;
        for (int icon = 1; icon <= driver->Count("buffIcon"); ++icon)
            names.push_back(driver->Find(fmt::format("buffIcon#{}", icon)).As<Picture>().GetSprite().Name());
        return names;
    }
};

TEST_F(ReplayPlaybackTest, TheSkillsPatternAndTheSpeedSetThePace)
{
    struct Case
    {
        const char* skill;
        float speed;
        int woundedFoes;
        // Twin Arrows takes its three foes in turn, 1.81 s each, but closes the group only once:
        // 5.43 + 0.7 = 6.13 s.
        double seconds;
    };
    // A lunge is 0.75 s and a spell 0.7 s; then come 0.7 s, the hit's 0.26 s, and 0.7 s to close the group.
    for (const auto& each :
         {Case{"Normal Attack", 1, 1, 2.41}, Case{"No Such Skill", 1, 1, 2.41}, Case{"Earthshaker", 1, 3, 2.41},
          Case{"Flame Wave", 1, 3, 2.36}, Case{"Twin Arrows", 1, 3, 3 * 1.81 + 0.7}, Case{"Tail Sweep", 1.5F, 3, 1.71}})
    {
        SCOPED_TRACE(each.skill);
        // Opens the scene anew for each case, so that the wounds of the case before are not
        // counted again.
        Enter();
        BattleReplayManager::SetSpeed(each.speed);
        std::vector<BattleEvent> hits;
        // Each case gets the same four events. The one without a target adds no wound and no time,
        // and a skill for a single foe wounds only the first.
        for (const auto& target : {Foe(0), Unit(), Foe(1), Foe(2)})
            hits.push_back(Step(SkillAttack, Ally(0), target, 10, each.skill));

        const double seconds = Play(hits);
        EXPECT_GE(seconds, each.seconds - 0.01);
        EXPECT_LE(seconds, each.seconds * 1.06) << "Each step may last to the end of its frame, and no longer";
        EXPECT_EQ(WoundOf(Foe(0)) + WoundOf(Foe(1)) + WoundOf(Foe(2)), 10 * each.woundedFoes);
    }
    // An unknown skill is logged but still played, at the pace and with the single target of a
    // normal attack.
    EXPECT_TRUE(Logged("[Replay] SkillData not found: No Such Skill"));
}

TEST_F(ReplayPlaybackTest, ALungeReachesItsTargetAndOverlappingHitsLeaveNothingBehind)
{
    const auto attacker = Ally(0);
    const auto target = Foe(4);
    // Both positions are taken relative to the root of the scene, since the two tiles belong to
    // different sides.
    const auto gap = [&] {
        return (target->Self().PositionIn(Scenes::Root()) - attacker->Self().PositionIn(Scenes::Root())).Length();
    };
    const float apart = gap();
    const auto hit = Step(SkillAttack, attacker, target, 1, "Earthshaker");

    const auto playback = Begin({hit, hit, hit});
    // A replay that is begun while another runs ends at once and plays nothing. That is why the
    // wound below is 3 and not 4.
    EXPECT_FALSE(Begin({hit}).IsRunning());
    // About halfway through the 0.75 s of the lunge, the attacker has covered nine tenths of the
    // way.
    driver->Wait(0.39);
    EXPECT_NEAR(gap(), apart / 10, 1);
    EXPECT_EQ(TextOf("skillNameText"), "Earthshaker");

    Await(playback);
    // The comparison is exact: a hit that took the shifted place or the tint of the hit before it
    // as its resting state would leave a trace here.
    EXPECT_EQ(gap(), apart);
    EXPECT_EQ(TintOfFoe(4), Color());
    EXPECT_EQ(WoundOf(target), 3);
    EXPECT_FALSE(Shows("skillNameText"));
}

TEST_F(ReplayPlaybackTest, HealthStaysInBoundsAndOnlyADeathFells)
{
    const auto unit = Foe(0);
    // Builds an event whose effect is named in its modifier, with the amount there and not in the
    // event's value.
    const auto special = [&](const char* name, int amount) {
        auto event = Step(SpecialEffect, {}, unit);
        event.Modifier =
            std::make_shared<BattleModifierRaw>(BattleModifierRaw{.amount = amount, .specialeffect = name});
        return event;
    };

    // Health stops at 0 however large the damage is, and a unit at 0 is not yet dead: only a Death
    // event sets the flag.
    Play({Step(AfflictionTick, {}, unit, INT_MAX)});
    EXPECT_EQ(HPOf(unit), 0);
    EXPECT_FALSE(unit->GetBattleCharacter()->IsDead);
    // Adding INT_MAX to any health above 0 would exceed an int, yet the health must end at its
    // maximum.
    Play({special("Survive", 1), Step(Heal, {}, unit, INT_MAX)});
    EXPECT_EQ(WoundOf(unit), 0);

    Play({Step(Death, {}, unit)});
    EXPECT_TRUE(unit->GetBattleCharacter()->IsDead);
    EXPECT_FLOAT_EQ(unit->Self().Scale(), 0.78F);
    Play({special("ReviveOnDeath", 50)});
    // The amount is a percentage of the maximum health. Halves go to the even number, so a maximum
    // of 25 would give 12.
    EXPECT_EQ(HPOf(unit), RoundHalfEven(unit->GetMaxHP() / 2.0));
    EXPECT_EQ(TintOfFoe(0), Color());

    // The playback does not wait for a lone revive, so the spell begins while the tile is still small.
    Play({Step(Death, {}, unit), Step(Revive, {}, unit, 5)});
    Play({Step(SkillAttack, unit, Ally(0), 1, "Spark")});
    EXPECT_EQ(unit->Self().Scale(), 1);
}

TEST_F(ReplayPlaybackTest, IconsStackFlipAndGo)
{
    const auto unit = Ally(0);
    // None of these calls is awaited, so the icons have to be right as soon as a call returns, not
    // when its animation ends.
    unit->PlayBuff(StatType::ATK, 3);
    unit->PlayBuff(StatType::DEF, -2);
    unit->PlayWard(false);
    unit->PlayWard(true);
    // Repeating a ward that is already shown adds no icon and has nothing to wait for.
    EXPECT_FALSE(unit->PlayWard(true).IsRunning());
    EXPECT_EQ(Icons(), (Texts{"Battle/Raised/ATK", "Battle/Lowered/DEF", "Battle/Ward/Magic", "Battle/Ward/Physical"}));

    // ATK comes to 3 - 3 = 0 and loses its icon. DEF comes to -2 + 5 = 3, so its icon turns from
    // lowered to raised.
    unit->PlayBuff(StatType::ATK, -3);
    unit->PlayBuff(StatType::DEF, 5);
    // DEF was changed twice and the physical ward played twice, so one removal of each leaves its
    // icon in place.
    unit->PlayRemoveBuff(StatType::DEF);
    unit->PlayRemoveWard();
    EXPECT_EQ(Icons(), (Texts{"Battle/Raised/DEF", "Battle/Ward/Magic", "Battle/Ward/Physical"}));

    // The second removal takes the physical ward, the later of the two, and the dispel clears the
    // raised DEF but leaves the magic ward.
    unit->PlayRemoveWard();
    unit->PlayDispel();
    EXPECT_EQ(Icons(), Texts{"Battle/Ward/Magic"});
    driver->Wait(1.6);
    EXPECT_FALSE(Shows("floatingText"));
}

TEST_F(ReplayPlaybackTest, EachEffectTakesItsOwnTime)
{
    const auto unit = Ally(0);
    // The returned function is called after this one has ended, so it holds copies of the unit and
    // the kind.
    const auto affliction = [&](AfflictionType kind) { return [unit, kind] { return unit->PlayAffliction(kind); }; };
    struct Case
    {
        const char* effect;
        std::function<Task<>()> play;
        double seconds;
    };
    // The cases run in this order on one tile, each awaited before the next. The revive therefore
    // follows the death, and the dispel follows a buff.
    for (const auto& [effect, play, seconds] : std::vector<Case>{
             {"hit", [&] { return unit->PlayHit(1); }, 0.26},
             {"status damage", [&] { return unit->PlayStatusDamage(1, Color()); }, 0.26},
             {"drain", [&] { return unit->PlayDrain(1); }, 0.15},
             {"heal", [&] { return unit->PlayHeal(1); }, 0.42},
             {"survive", [&] { return unit->PlaySurvive(1); }, 0.42},
             {"death", [&] { return unit->PlayDeath(); }, 0.5},
             {"revive", [&] { return unit->PlayRevive(1); }, 0.59},
             {"poison", affliction(AfflictionType::Poison), 0.24},
             {"paralysis", affliction(AfflictionType::Paralyze), 0.36},
             {"frost", affliction(AfflictionType::Freeze), 0.3},
             {"burn", affliction(AfflictionType::Burn), 0.2},
             {"confusion", affliction(AfflictionType::Confuse), 0.24},
             {"sleep", affliction(AfflictionType::Sleep), 0.24},
             {"bleeding", affliction(AfflictionType::Bleed), 0.15},
             {"silence", affliction(AfflictionType::Silence), 0.24},
             {"cure", [&] { return unit->PlayRemoveAffliction(); }, 0.24},
             {"miss", [&] { return unit->PlayMiss(); }, 0.1},
             {"evasion", [&] { return unit->PlayEvade(); }, 0.72},
             {"focus", [&] { return unit->PlayFocusCharge(); }, 0.48},
             {"experience", [&] { return unit->PlayXpReward(1); }, 0.24},
             {"theft", [&] { return unit->PlayStolen(); }, 0.48},
             {"absorption", [&] { return unit->PlayAbsorb(); }, 0.48},
             {"stat lost", [&] { return unit->PlayStatLost(); }, 0.1},
             {"reflection", [&] { return unit->PlayReflect(); }, 0.48},
             {"swap", [&] { return unit->PlaySwap(); }, 0.24},
             {"upon death", [&] { return unit->PlayUponDeath(); }, 0.48},
             {"reaction", [&] { return unit->PlayReactive(); }, 0.48},
             {"chance", [&] { return unit->PlayRandom(); }, 0.72},
             {"special effect", [&] { return unit->PlaySpecialEffect(); }, 0.48},
             {"special buff", [&] { return unit->PlaySpecialBuff("haste"); }, 0.24},
             {"boost", [&] { return unit->PlayAllOutBattle(); }, 0.24},
             {"protection", [&] { return unit->PlayProtect(); }, 0.48},
             {"confused", [&] { return unit->PlayConfused(); }, 0.24},
             {"buff", [&] { return unit->PlayBuff(StatType::ATK, 5); }, 0.24},
             {"ward", [&] { return unit->PlayWard(true); }, 0.48},
             {"dispel", [&] { return unit->PlayDispel(); }, 0.18},
         })
    {
        const double start = Time::Now();
        Await(play());
        const double took = Time::Now() - start;
        EXPECT_GE(took, seconds - 0.001) << effect;
        EXPECT_LE(took, seconds + 0.1) << effect << ": each of its ramps may last to the end of a frame, and no longer";
    }
}

TEST_F(ReplayPlaybackTest, BannersSlideInAndStayTheirTimeAtEitherSpeed)
{
    const auto banner = MessageBannerManager::Instance();
    const auto left = [&] { return driver->Find("messageBannerManager").PositionIn(Scenes::Root()).x; };
    const auto lasting = [this](const Task<>& shown) {
        const double start = Time::Unscaled();
        Await(shown);
        return Time::Unscaled() - start;
    };

    // The duration is adjusted when the banner is shown, so the change of speed further down
    // affects only the later banners.
    const auto allOut = banner->Show("ALL-OUT BATTLE", {}, BattleTiming::Adjust(BattleTiming::AllOutBattle));
    driver->Wait(0.5);
    const float midway = left();
    driver->Wait(0.6);
    EXPECT_NEAR(left() - midway, 540, 20) << "half of the slide from the left, eased at both ends";
    // The 1.1 s already waited are added to what is left, which gives the full 3 s.
    EXPECT_NEAR(lasting(allOut) + 1.1, 3, 0.05);
    EXPECT_FALSE(Shows("\"ALL-OUT BATTLE\""));

    BattleReplayManager::SetSpeed(1.5F);
    // At 1.5 times the speed, 1.333 s stand for 2 s at normal speed.
    const auto victory = banner->Victory(BattleTiming::Adjust(BattleTiming::BattleEnd));
    // The banner before used the same text field, and its words must not show up again.
    EXPECT_EQ(TextOf("messageText"), "");
    EXPECT_FALSE(Shows("messageBannerManager>characterImage"));
    EXPECT_NEAR(lasting(victory), 1.333, 0.05);

    // 1400 ms at 1.5 times the speed are about 933 ms, which lies between the two checks at 0.9 s
    // and 1 s.
    SkillBanner::Instance()->Show("Earthshaker", BattleTiming::Adjust(1400));
    driver->Wait(0.9);
    EXPECT_TRUE(Shows("\"Earthshaker\""));
    driver->Wait(0.1);
    EXPECT_FALSE(Shows("\"Earthshaker\""));
}

TEST(FloatingTextTest, ANewTextStartsBelowTheRisenOnesUnlessThatIsTooFarDown)
{
    using Lines = std::set<int>;
    for (const auto& [inUse, line] :
         std::vector<std::pair<Lines, int>>{{{}, 0}, {{0}, 1}, {{1}, 2}, {{0, 2}, 1}, {{2}, 0}, {{0, 1, 2}, 3}})
        EXPECT_EQ(UnitOverlays::FreeLine(inUse), line) << testing::PrintToString(inUse);
}

TEST_F(ReplayPlaybackTest, AGroupWhoseAttackerHasNoTileIsSkippedAndTheEndStateSaysSo)
{
    BattleSnapshot end;
    end.enemy.slots.push_back({.alive = false, .character_id = IdOf(Foe(0))});

    // The actor of the first event has no tile, so the whole group is passed over, its death
    // included. The foe stays alive while the end state expects it dead, which is what gets
    // logged.
    EXPECT_FALSE(Begin({Step(NormalAttack, {}, Foe(0), 5), Step(Death, {}, Foe(0))}, end).IsRunning());
    EXPECT_TRUE(Logged(fmt::format(
        "End state mismatch for {} (enemy slot expected alive=False, replay shows alive=True", IdOf(Foe(0)))));
}
} // namespace
} // namespace Vessalin
