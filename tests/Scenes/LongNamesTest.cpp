/*
 * Has the sandbox lengthen its names and checks that the home, item and formation scenes show the
 * long forms.
 */
#include "Support/HomeTest.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using LongNamesTest = HomeTest;

TEST_F(LongNamesTest, TheSandboxLengthensEveryNameOnceAndKeepsEveryPicture)
{
    Boot();
    // Asks twice on purpose: if the second request lengthened names again, the suffix would no
    // longer directly follow the number.
    for (int time = 0; time < 2; ++time)
        AskAsPlayer("POST", "/control/long-names", "{}");
    StartAtHome();
    EXPECT_THAT(TextOf("usernameText"), testing::EndsWith("_1009Featherstonehaugh"));

    OpenFromMenu("itemsButton", "ItemScene");
    EXPECT_TRUE(Shows("'Crystal of Might from the Deep Halls under the Mountain'"));
    EXPECT_FALSE(Shows("'Crystal of Might'"));
    GoHome();

    OpenFromMenu("bandButton", "FormationScene");
    EXPECT_EQ(TextOf("brigadeDropdown"), "Vanguard of the Long Road to the Sunken Gate");
    EXPECT_TRUE(Shows("'Aldren the Oathbound of the Northern Marches'")) << "a hero's name tells no new edition";
    Tap("slotTile#2");
    EXPECT_TRUE(Shows("'Ember Drake of the Northern Marches'"));
}
} // namespace
} // namespace Vessalin
