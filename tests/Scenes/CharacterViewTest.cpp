/*
 * Drives the character card, the picture lookups and the carousel through the running game. The
 * card tests copy the signed-in hero, open a card as a task and press its buttons; the task ends
 * when the card closes and tells which way it went. Hero data exists only after a start at home,
 * so StartAtHome precedes each use of it. The lookup test needs no player and runs on an empty
 * scene, while the carousel test reads page numbers after timed waits and swipes.
 */
#include "Scenes/CharacterView/CharacterView.h"

#include "DataManager/SecureStorage.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/SpriteLookups.h"
#include "Scenes/etc/CarouselItem.h"
#include "Scenes/etc/InfiniteCarouselSwipe.h"
#include "Support/HomeTest.h"

namespace Vessalin
{
namespace
{
class CharacterViewTest : public HomeTest
{
protected:
    // Returns a copy, so a test can alter its hero without touching the store. Both the saved hero
    // ID and the character must exist, because the result is dereferenced unchecked.
    static PlayerCharacter Hero() { return *UserDataManager::Instance()->GetCharacter(SecureStorage::LoadHeroID()); }

    // Waits for the card to appear but not for it to close. The caller gets the running task back
    // and awaits it only after tapping a button; awaiting it earlier would wait for a tap that
    // never comes.
    Task<bool> OpenCard(const PlayerCharacter& character, const CardOptions& options = {})
    {
        auto closed = ShowCharacterCard(character, options);
        Until("characterCard");
        return closed;
    }
};
} // namespace

TEST_F(CharacterViewTest, ShowsGainsAndPagesThroughTheSkills)
{
    StartAtHome();
    const auto before = Hero();
    auto after = before;
    after.current_stats->HP += 112;
    after.current_stats->AGI -= 3;
    // Three pages: the same skill twice, then one whose ID no data knows. Its level 4 is unique
    // text to look for, and shows that an unknown skill still gets a page.
    after.playerSkills = {
        before.playerSkills.at(0), before.playerSkills.at(0), {.skillData_id = "unknown", .level = 4}};
    const auto closed = OpenCard(after, {.before = before});
    EXPECT_EQ(TextOf("characterCard>levelText"), fmt::format("{}/170", after.level));
    EXPECT_EQ(TextOf("hpText"), std::to_string(after.Stats().HP));
    EXPECT_EQ(TextOf("hpPlusText"), "+112");
    EXPECT_EQ(TextOf("agiPlusText"), "-3");
    // Attack was left as it was, so it has no gain text. The card was not opened as cancellable,
    // and the first page has nothing to its left.
    EXPECT_FALSE(Shows("atkPlusText") || Shows("cancelButton") || Shows("leftButton"));

    // The third page must not be reachable yet; two taps to the right lead from the first to it.
    EXPECT_FALSE(driver->CanReach("'Lv 4'"));
    Tap("rightButton");
    Tap("rightButton");
    driver->Wait(1);
    EXPECT_TRUE(driver->CanReach("'Lv 4'"));
    Tap("okButton");
    EXPECT_TRUE(Await(closed));
    EXPECT_FALSE(Shows("characterCard"));
}

TEST_F(CharacterViewTest, TheLockSurvivesARestart)
{
    StartAtHome();
    const auto closed = OpenCard(Hero(), {.cancellable = true});
    Tap("'Lock'");
    Tap("cancelButton");
    // Cancelling ends the task with false, where the OK button gives true. The lock must hold even
    // so.
    EXPECT_FALSE(Await(closed));

    StartAtHome();
    OpenCard(Hero());
    // The button reads Unlock only if the lock set before the second start came back with the
    // player's data.
    Tap("'Unlock'");
    EXPECT_FALSE(UserDataManager::Instance()->IsCharacterLocked(Hero().id));
    // Leaves the scene while the card is still open and its task unfinished, which must do no
    // harm.
    driver->LoadScene("EmptyScene");
}

TEST_F(CharacterViewTest, ACardOfAnUnknownTypeClosesAtOnce)
{
    StartAtHome();
    EXPECT_FALSE(Await(ShowCharacterCard({.character_data_id = "unknown"})));
    EXPECT_TRUE(driver->CanReach("adventureButton"));
}

TEST_F(CharacterViewTest, TheLookupsHaveAPictureForEveryValue)
{
    Launch("EmptyScene");
    // Out-of-range input falls back instead of failing: rarity 8 gives Common, and 3 stars of 2
    // gives 1of1. Race keys ignore case and outer spaces, but not inner ones.
    const std::pair<Sprite, const char*> cases[] = {
        {RarityImages::Instance()->GetRaritySprite(Rarity::Hero), "Rarity/Hero"},
        {RarityImages::Instance()->GetRaritySprite(static_cast<Rarity>(8)), "Rarity/Common"},
        {StarsImages::Instance()->GetStarSprite(2, 4), "Stars/2of4"},
        {StarsImages::Instance()->GetStarSprite(3, 2), "Stars/1of1"},
        {StarsImages::Instance()->GetStarSprite(5, 5), "Stars/1of1"},
        {RaceImages::Instance()->GetRaceSprite(" LIZARDMAN "), "Race/lizardman"},
        {RaceImages::Instance()->GetRaceSprite("Imperial Army"), "Race/paragon"},
        {GenderImages::Instance()->GetGenderSprite("m"), "Gender/Other"},
    };
    for (const auto& [sprite, name] : cases)
    {
        EXPECT_EQ(sprite.Name(), name);
        // Comparing names alone would also pass for a picture that does not exist.
        EXPECT_TRUE(Sprite::Exists(name));
    }
    EXPECT_EQ(RaceName(" LIZARDMAN "), "Lizardman");
    EXPECT_EQ(RaceName("imperialarmy"), "Imperial Army");
    // The key is imperialarmy, without the space, so the display name itself finds nothing.
    EXPECT_EQ(RaceName("Imperial Army"), "");
}

TEST_F(CharacterViewTest, TheCarouselAdvancesWrapsAndFollowsSwipes)
{
    StartAtHome();
    driver->LoadScene("CarouselScene");
    const auto* carousel = driver->Find("carousel").Carried<InfiniteCarouselSwipe>();
    ASSERT_EQ(driver->Count("carouselItem"), 6);
    // The sixth item has the lowest level shown. If more than five characters stood above it, one
    // of them would have been left out wrongly; equal levels do not count, so ties may fall either
    // way.
    const int lowestShown = driver->Find("carouselItem#6").Carried<CarouselItem>()->Character()->level;
    int higher = 0;
    for (const auto& [id, character] : UserDataManager::Instance()->Characters())
        higher += character->level > lowestShown ? 1 : 0;
    EXPECT_LE(higher, 5);

    const auto pageAfterSwipe = [&](float by) {
        driver->Swipe("carousel", {by, 0});
        driver->Wait(1);
        return carousel->CurrentPage();
    };
    // A swipe back from page 0 stays there: swipes do not wrap, though the timed advance below
    // does.
    EXPECT_EQ(pageAfterSwipe(300), 0);
    EXPECT_EQ(pageAfterSwipe(-300), 1);
    EXPECT_EQ(pageAfterSwipe(-60), 1);
    EXPECT_EQ(pageAfterSwipe(-200), 2) << "a short drag settles on the nearest page";
    // Three pages in 12 seconds lead from 2 to 5, and 4 more seconds wrap from the last page to 0.
    driver->Wait(12);
    EXPECT_EQ(carousel->CurrentPage(), 5);
    driver->Wait(4);
    EXPECT_EQ(carousel->CurrentPage(), 0);
}
} // namespace Vessalin
