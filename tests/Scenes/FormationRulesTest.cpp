/*
 * Checks the rules of formation editing without starting the game. Each test builds an edit state
 * from a small map of slot to character, applies one or two operations and compares the resulting
 * map. The last test checks the arithmetic that places tiles in a row.
 */
#include "Scenes/FormationScene/FormationEditState.h"
#include "Scenes/FormationScene/FormationLayoutView.h"

#include <gtest/gtest.h>

namespace Vessalin
{
namespace
{
using Placing = std::map<std::string, std::string>;

// Left and behind share the column 0.2 and differ in the last flag, the row, so a match by column
// alone would mix them up.
const std::vector<FormationSlot> Three{{"left", 0.2F, 0, "", true},
                                       {"middle", 0.5F, 0, "", true},
                                       {"right", 0.8F, 0, "", true},
                                       {"behind", 0.2F, 0, "", false}};

// Only the slot's ID is filled in; positions come from the slot list given to each operation.
FormationEditState StateWith(const Placing& placing)
{
    Brigade brigade{.name = "Old", .formation_id = "three"};
    for (const auto& [slotId, characterId] : placing)
        brigade.assignments.push_back({.slot = FormationSlot{slotId}, .playerCharacter_id = characterId});
    return FormationEditState(brigade);
}

// Copies into a sorted map, so the comparison does not depend on the order the state keeps.
Placing PlacingOf(const FormationEditState& state)
{
    return {state.assignments.begin(), state.assignments.end()};
}
} // namespace

TEST(FormationRulesTest, CharactersKeepTheirColumnAndRowOrLeave)
{
    auto state = StateWith({{"left", "a"}, {"middle", "b"}, {"right", "c"}, {"behind", "d"}, {"unknown", "e"}});
    // Choosing the formation the brigade already has is no edit.
    state.ChangeFormation(Three, {{"three"}, {}});
    EXPECT_FALSE(state.IsDirty());
    state.ChangeFormation(Three,
                          {{"two"}, {{"b", 0.2F, 1, "", false}, {"l", 0.2F, 1, "", true}, {"r", 0.8F, 1, "", true}}});
    // a, c and d find a slot with their column and row. b stood at 0.5, where the new formation
    // has none, and e in a slot that never existed, so both leave.
    EXPECT_EQ(PlacingOf(state), (Placing{{"l", "a"}, {"r", "c"}, {"b", "d"}}));
    EXPECT_TRUE(state.IsDirty());
}

TEST(FormationRulesTest, ACharacterStandsInOneSlot)
{
    auto state = StateWith({{"left", "a"}, {"middle", "b"}});
    // Swapping with an empty slot is a plain move.
    state.SwapSlots("left", "right");
    EXPECT_EQ(PlacingOf(state), (Placing{{"right", "a"}, {"middle", "b"}}));
    // a leaves right as it takes middle, and b is put out.
    state.Assign("middle", "a");
    EXPECT_EQ(PlacingOf(state), (Placing{{"middle", "a"}}));
}

TEST(FormationRulesTest, AutoTakesTheHighestLevelsInOrder)
{
    std::vector<Ptr<PlayerCharacter>> characters;
    for (const auto& [id, level] : {std::pair{"a", 3}, {"b", 9}, {"c", 3}})
        characters.push_back(std::make_shared<PlayerCharacter>(PlayerCharacter{.id = id, .level = level}));
    auto state = StateWith({{"behind", "a"}});
    state.AutoAssign(Three, characters);
    // b leads with level 9. a and c tie at 3 and keep the order of the list. a also gives up its
    // old place behind.
    EXPECT_EQ(PlacingOf(state), (Placing{{"left", "b"}, {"middle", "a"}, {"right", "c"}}));
}

TEST(FormationRulesTest, OnlyANewNameIsAnEdit)
{
    auto state = StateWith({});
    // Names are trimmed first; a blank one is ignored and the old one again changes nothing.
    state.Rename("   ");
    state.Rename(" Old ");
    EXPECT_FALSE(state.IsDirty());
    state.Rename(" New ");
    EXPECT_EQ(state.name, "New");
}

TEST(FormationRulesTest, RowsAreCentredAndFitTheirArea)
{
    // Offsets count from the centre. Three tiles 200 wide stand 240 apart, so the first is at
    // -240.
    EXPECT_EQ(FormationLayoutView::TileX(0, 3, 200, 1000), -240);
    // Tiles 400 wide must squeeze: at 250 the last one ends at 450, half of 900.
    EXPECT_EQ(FormationLayoutView::TileX(2, 3, 400, 900), 250);
    EXPECT_EQ(FormationLayoutView::TileX(0, 1, 400, 900), 0);
}
} // namespace Vessalin
