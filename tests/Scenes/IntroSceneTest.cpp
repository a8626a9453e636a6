/*
 * Plays the first launch from the opening story to the choice of a hero and on to the login bonus,
 * with restarts and failures along the way. Each Launch starts the game anew on the same device,
 * so what was saved decides the scene that comes up. The last test checks the division of the hero
 * map by itself, for one to six heroes.
 */
#include "DataManager/HeroManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/IntroScene/HeroArea.h"
#include "Support/GameTest.h"

#include <algorithm>

namespace Vessalin
{
using IntroSceneTest = GameTest;

TEST_F(IntroSceneTest, ANewPlayerChoosesAHeroAndClaimsAGiftAfterARestart)
{
    Launch();
    Until("IntroScene");
    // Long enough for some of the text to appear but not all of it; the tap then completes the
    // same text instead of skipping it.
    driver->Wait(0.5);
    const auto begun = TextOf("textLabel");
    Tap("openingStory");
    EXPECT_TRUE(!begun.empty() && TextOf("textLabel").starts_with(begun) && TextOf("textLabel").ends_with("peace."));
    driver->Dismiss("openingStory");

    // Index 1 belongs to marker 2, because the driver counts from 1.
    const auto hero = HeroManager::Instance()->Heroes().at(1);
    Tap("heroMarker#2");
    Until("detailPanel");
    EXPECT_EQ(TextOf("skillText"), "Skill: " + hero.skill);
    sandbox.AddFault({.match = "POST /characters/choose-hero/*", .status = 500});
    Tap("confirmButton");
    EXPECT_EQ(Banner(), "Hero selection failed. Please try again.");
    // A failed choice must not use up the first launch, or a restart would skip the choice with no
    // hero saved.
    EXPECT_TRUE(SecureStorage::LoadFirstLaunch());
    Tap("confirmButton");
    EXPECT_EQ(UserDataManager::Instance()->GetCharacter(SecureStorage::LoadHeroID())->character_data_id, hero.id);

    // The choice is stored by now, so the restart passes the intro and goes on to the bonus.
    Launch();
    Until("LoginBonusScene");
    driver->Dismiss("storyBox");
    Tap("claimButton");
    Until("'Claimed'");
    Tap("continueButton");
    Until("HomeScene");
    EXPECT_EQ(TextOf("levelText"), "Level 1");
    EXPECT_EQ(TextOf("wagonNotification"), "1");
    EXPECT_EQ(TextOf("adventureButton"), "Resume");

    Launch();
    Until("HomeScene");
    driver->Wait(0.1);
    // The bonus is requested again on the last launch, but the player goes straight home.
    EXPECT_EQ(Sent("GET /login-rewards/"), 2) << "the bonus came twice in a day";
}

TEST_F(IntroSceneTest, AFailedHeroListCanBeFetchedAgainAndEachSloganGetsItsFullTime)
{
    sandbox.AddFault({.match = "GET /characters/heroes", .status = 500});
    Launch();
    Tap("skipButton");
    Tap("retryButton");
    Tap("heroMarker#1");
    Until("sloganFrame");
    // The first slogan is closed 6.5 seconds in. If its timer ran on, it would hide the second one
    // too early.
    driver->Wait(6.5);
    Tap("closeButton");
    Tap("heroMarker#2");
    Until("sloganFrame");
    driver->Wait(4);
    // Still fully visible after 4 seconds, and gone by 8.2: the second slogan has its own time.
    EXPECT_EQ(driver->Find("sloganFrame").Opacity(), 1);
    driver->Wait(4.2);
    EXPECT_FALSE(Shows("sloganFrame"));
}

TEST_F(IntroSceneTest, ReloadingDuringAChoiceThatNeverArrivedOffersTheChoiceAgain)
{
    Launch();
    Tap("skipButton");
    Tap("heroMarker");
    // The choice hangs and will end in an error, so the backend never records it; after the reload
    // the player must choose again.
    sandbox.AddFault({.match = "POST /characters/choose-hero/*", .status = 500, .hold = true});
    Tap("confirmButton");
    Tap("timeoutButton");
    Tap("skipButton");
    EXPECT_TRUE(driver->CanReach("heroMarker"));
    sandbox.ReleaseHeld();
}

TEST(HeroArea, EveryPlaceOnTheMapBelongsToOneHero)
{
    for (std::size_t count = 1; count <= 6; ++count)
    {
        // Only the number of entries matters here, so empty strings will do.
        const auto areas = DivideMap(std::vector<std::string>(count));
        for (const auto& area : areas)
            EXPECT_TRUE(IsPointInPolygon(area.seat, area.normalizedCorners));
        // Points just inside the top and bottom edges, at the far left and right.
        for (const Vec2 corner : {Vec2{0, 0.01F}, Vec2{1, 0.01F}, Vec2{0, 0.99F}, Vec2{1, 0.99F}})
        {
            const auto holds = [&](const HeroArea& area) { return IsPointInPolygon(corner, area.normalizedCorners); };
            // Exactly one: 0 would be a gap in the map and 2 an overlap.
            EXPECT_EQ(std::ranges::count_if(areas, holds), 1) << count;
        }
    }
}
} // namespace Vessalin
