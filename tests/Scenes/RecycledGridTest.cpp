/*
 * Fills a grid of a thousand entries and checks that it makes cells for those in sight alone,
 * reusing them while it scrolls and when the count shrinks. OnMake counts the cells and OnFill
 * writes each index as text, which lets the tests read positions.
 */
#include "Scenes/etc/RecycledGrid.h"

#include "Scenes/Helpers/UIFade.h"
#include "Support/GameTest.h"

namespace Vessalin
{
using RecycledGridTest = GameTest;

TEST_F(RecycledGridTest, HoldsCellsOnlyForWhatIsInSight)
{
    Launch("GridScene");
    auto* grid = driver->Find("grid").Carried<RecycledGrid>();
    int made = 0;
    grid->OnMake<UIFade>(grid, [&](UIFade&) { ++made; });
    grid->OnFill<UIFade>(grid, [](UIFade& cell, int index) { cell.Self().Set("text", std::to_string(index)); });

    grid->SetCount(1000);
    // Four cells are made at once; the other sixteen follow in later frames.
    EXPECT_EQ(made, 4);
    driver->Wait(0.2);
    EXPECT_EQ(driver->Count("cell"), 20);

    grid->ScrollTo(999);
    driver->Wait(0.2);
    // Twenty cells ending at 999 begin at 999 - 19 = 980.
    EXPECT_EQ(TextOf("cell#1"), "980");
    EXPECT_TRUE(driver->CanReach("'999'"));

    driver->Swipe("grid", {0, -400});
    driver->Wait(2);
    const auto texts = driver->TextsOf("cell");
    EXPECT_LT(std::stoi(texts.front()), 980);
    // The indices must run without gaps, so last minus first plus one equals the number of cells.
    EXPECT_EQ(std::stoi(texts.back()) - std::stoi(texts.front()) + 1, std::ssize(texts));
    EXPECT_LE(made, 24);

    grid->SetCount(3);
    EXPECT_EQ(driver->TextsOf("cell"), (std::vector<std::string>{"0", "1", "2"}));
    grid->SetCount(0);
    EXPECT_FALSE(Shows("cell"));
    EXPECT_TRUE(Shows("emptyText"));
}
} // namespace Vessalin
