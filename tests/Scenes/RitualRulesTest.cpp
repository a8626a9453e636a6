/*
 * Tests the rules behind the ritual screens without starting the game: sort orders, seed limits,
 * experience, prices, crystal limits, the rounding of bonuses and the fading of carousel slots.
 * Most tests fill a selection state with made-up candidates, whose id and name are both the type,
 * and ask its Terms whether the ritual may go ahead with a given amount of gold.
 */
#include "Scenes/AddSkills/AddSkillsSelectionState.h"
#include "Scenes/Dismiss/DismissSelectionState.h"
#include "Scenes/Empower/Crystals.h"
#include "Scenes/Empower/EmpowerSelectionState.h"
#include "Scenes/Evolve/EvolveSelectionState.h"
#include "Scenes/Evolve/StatUIPrefab.h"
#include "Scenes/Helpers/SelectorOrder.h"
#include "Scenes/UICarousel/UICarousel.h"
#include "Scenes/Vessalin/EnhanceSelectionState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vessalin
{
namespace
{
Candidate Make(const std::string& type, Rarity rarity, int level = 1)
{
    // Two candidates of one type share an id but are separate objects.
    return {std::make_shared<PlayerCharacter>(PlayerCharacter{.id = type, .character_data_id = type, .level = level}),
            std::make_shared<CharacterData>(CharacterData{.id = type, .name = type, .rarity = rarity})};
}
} // namespace

TEST(RitualRules, TilesSortByLevelOrRarityAndThenByType)
{
    const auto sorted = [](auto precedes) {
        std::vector tiles{Make("e", Rarity::Hero, 20),   Make("a", Rarity::Common, 5), Make("d", Rarity::Epic, 20),
                          Make("b", Rarity::Mythic, 99), Make("c", Rarity::Rare, 7),   Make("f", Rarity{9}, 1)};
        std::ranges::sort(tiles, precedes);
        std::string order;
        for (const auto& tile : tiles)
            order += tile.Id();
        return order;
    };
    // At level 20 both d and e tie: lowest first puts d before e, and highest first is the exact
    // reverse. By rarity d precedes e both ways, and f, with Rarity{9}, ranks below Common.
    EXPECT_EQ(sorted(SelectorOrder::LowestLevelFirst), "facdeb");
    EXPECT_EQ(sorted(SelectorOrder::HighestLevelFirst), "bedcaf");
    EXPECT_EQ(sorted(SelectorOrder::RarestFirst), "bdecaf");
    EXPECT_EQ(sorted(SelectorOrder::CommonestFirst), "facdeb");
}

TEST(RitualRules, TheVessalinRitualEstimatesExperienceAndTakesEightSeeds)
{
    EnhanceSelectionState state;
    // Without a spawn no seed is accepted.
    EXPECT_FALSE(state.AddSeed(Make("wolf", Rarity::Common)));
    state.SetSpawn(Make("newt", Rarity::Rare));
    // The spawn cannot be its own seed, though other newts with the same id are accepted below.
    EXPECT_FALSE(state.AddSeed(state.spawn));
    for (const auto& seed : {Make("newt", Rarity::Rare), Make("newt", Rarity::Rare), Make("wolf", Rarity::Common)})
        state.AddSeed(seed);
    EXPECT_EQ(state.TotalXP(), 909);
    // Three seeds cost 900 gold, so 899 falls one short.
    EXPECT_FALSE(state.Terms(899).allowed);
    EXPECT_TRUE(state.Terms(900).allowed);

    // Three seeds are in already, so five more make eight and the sixth is refused.
    for (int more = 0; more < 6; ++more)
        EXPECT_EQ(state.AddSeed(Make("wolf", Rarity::Common)), more < 5);

    // Choosing another spawn drops the seeds gathered for the old one.
    state.SetSpawn(Make("Shade", Rarity::Rare));
    EXPECT_TRUE(state.seeds.empty());
    EXPECT_EQ(state.CalculateXP(Make("Shade", Rarity::Rare)), 100);
    EXPECT_EQ(state.CalculateXP(Make("Sanguine Shade", Rarity::Epic)), 300);
}

TEST(RitualRules, ConfirmationNeedsGoldLevelAndWorth)
{
    AddSkillsSelectionState learning;
    learning.seeds = {Make("bull", Rarity::Epic, 99)};
    learning.spawn = Make("hero", Rarity::Hero, 50);
    // Exactly 100000 gold and exactly level 50 are enough; one less of either forbids the ritual.
    EXPECT_TRUE(learning.Terms(100000).allowed);
    EXPECT_FALSE(learning.Terms(99999).allowed);
    EXPECT_EQ(ToJson(learning.ToRequest()), R"({"hero_id":"hero","familiar_id":"bull","forget_skill_id":null})");
    learning.spawn = Make("hero", Rarity::Hero, 49);
    EXPECT_FALSE(learning.Terms(100000).allowed);
    EXPECT_EQ(learning.Terms(100000).message, "You have to be atleast level 50 to add this skill.");

    EvolveSelectionState evolution;
    evolution.SetSpawn(Make("hero", Rarity::Hero));
    // An evolution has no price until its seed is chosen; with it, the price here is 14000.
    EXPECT_EQ(evolution.Cost(), 0);
    evolution.ToggleOnlySeed(Make("hero", Rarity::Hero));
    EXPECT_TRUE(evolution.Terms(14000).allowed);
    EXPECT_FALSE(evolution.Terms(13999).allowed);

    DismissSelectionState dismissal;
    dismissal.seeds = {Make("worthless", Rarity::Common)};
    // Dismissing asks for no gold, but a selection that brings in nothing is refused all the same.
    EXPECT_FALSE(dismissal.Terms(0).allowed);
}

TEST(RitualRules, CrystalsAreLimitedByStockTypeAndTotal)
{
    using enum EmpowerSelectionState::Outcome;
    EmpowerSelectionState state;
    // Seven crystals of the first kind are applied already, which leaves room for three under the
    // limit of ten per type.
    state.SetCharacter({std::make_shared<PlayerCharacter>(PlayerCharacter{.hp_crystals = 7}), nullptr});
    const auto addAll = [&state](int kind, int owned) {
        const auto stack = std::make_shared<UserItem>();
        stack->id = stack->item_data_id = Crystals.at(kind).itemDataId;
        stack->count = owned;
        auto outcome = Added;
        // Adds one crystal at a time until a limit answers, and reports how many went in along
        // with the answer that stopped it.
        while (outcome == Added)
            outcome = state.AddCrystal(stack);
        return std::pair(state.GetSelectedAmount(*stack), outcome);
    };
    // The four calls share one state, so their amounts add up. The first kind stops at its type
    // limit after 3, the second runs out of stock after 2, the third gets 5 because 3 + 2 + 5
    // reaches the total of ten, and the fourth gets none. The request therefore names three kinds.
    EXPECT_EQ(addAll(0, 50), std::pair(3, TypeIsFull));
    EXPECT_EQ(addAll(1, 2), std::pair(2, Refused));
    EXPECT_EQ(addAll(2, 50), std::pair(5, Refused));
    EXPECT_EQ(addAll(3, 50), std::pair(0, Refused));
    EXPECT_EQ(state.ToRequest().crystals.size(), 3U);
}

TEST(RitualRules, TheEvolutionBonusRoundsHalvesToEven)
{
    // Ten percent of 25 is 2.5 and becomes 2, ten percent of 35 is 3.5 and becomes 4, and five
    // percent of 30 is 1.5 and becomes 2. 49.95 is no half and rounds to 50.
    for (const auto [target, percent, bonus] :
         {std::array{25, 10, 2}, {35, 10, 4}, {30, 5, 2}, {999, 5, 50}, {0, 5, 0}})
        EXPECT_EQ(StatUIPrefab::BonusFigure(target, percent), bonus) << target;
}
TEST(RitualRules, AnOrbitSlotFadesOutBeforeItCouldOverlapTheCentreCard)
{
    // A card of 200 by 300 at the centre, and slots of 100 by 100.
    const Vec2 card{200, 300};
    const Vec2 slot{100, 100};
    const float clear = UICarousel::FadeUnits;
    // Half of both widths is 100 + 50 = 150 and half of both heights 150 + 50 = 200, so the two
    // touch at those distances. From there visibility grows with the gap up to FadeUnits, and
    // being clear along one axis is enough.
    for (const auto& [centre, visibility] :
         std::vector<std::pair<Vec2, float>>{{{0, 0}, 0},                      // Behind the card.
                                             {{140, 0}, 0},                    // Across its edge.
                                             {{150, 0}, 0},                    // Touching it.
                                             {{150 + clear / 2, 0}, 0.5F},     // Drawing clear.
                                             {{150 + clear, 100}, 1},          // Clear beside it.
                                             {{-150 - clear, -100}, 1},        // Clear on the other side.
                                             {{0, -200 - clear}, 1},           // Clear below it.
                                             {{100, 200 + clear / 2}, 0.5F},   // Drawing clear above it.
                                             {{150 + clear, 200 + clear}, 1}}) // Clear of a corner.
        EXPECT_FLOAT_EQ(UICarousel::Visibility(centre, slot, {0, 0}, card), visibility) << centre.x << ", " << centre.y;
    // The slot is 250 from the origin but 200 from this card, so it just touches it and stays
    // hidden.
    EXPECT_EQ(UICarousel::Visibility({0, 250}, slot, {0, 50}, card), 0) << "measured from the card, wherever it stands";
}
} // namespace Vessalin
