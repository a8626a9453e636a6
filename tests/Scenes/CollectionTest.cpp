/*
 * Walks through the collection: paging, search, rarity filter and the details of one type. The
 * cells are read back as texts after each step, with short waits because the list follows its
 * inputs with a delay.
 */
#include "DataManager/StaticDataManager.h"
#include "Support/HomeTest.h"

namespace Vessalin
{
using CollectionTest = HomeTest;
using Texts = std::vector<std::string>;

TEST_F(CollectionTest, PagesSearchesAndFilters)
{
    StartAtHome();
    OpenFromMenu("collectionButton", "CollectionScene");
    driver->Wait(0.2);
    // More than 100 types are needed, since a page holds 100 and the second must have something
    // left.
    const int types = static_cast<int>(StaticDataManager::Instance()->Characters().size());
    ASSERT_GT(types, 100);
    EXPECT_EQ(driver->Find("contentRoot").Get<int>("count"), 100);
    EXPECT_EQ(TextOf("cell#1"), "Aldren the Oathbound");
    EXPECT_FALSE(driver->Find("previousButton").IsInteractable());

    Tap("nextButton");
    EXPECT_EQ(driver->Find("contentRoot").Get<int>("count"), types - 100);
    // An undiscovered type hides its name and cannot be opened.
    EXPECT_EQ(TextOf("cell#1"), "?????");
    EXPECT_FALSE(driver->Find("cell#1").IsInteractable());

    Type("searchInput", " eMBer ");
    // Read at once, the page text is still the old one; the search takes effect only after a pause
    // in typing.
    EXPECT_EQ(TextOf("pageText"), "Page 2 of 2");
    driver->Wait(0.3);
    EXPECT_EQ(driver->TextsOf("cell"), (Texts{"Ember Drake", "Ember Newt", "Ember Wyvern", "?????"}));

    Tap("selector");
    Tap("'Rare 2'");
    driver->Wait(0.1);
    EXPECT_EQ(driver->TextsOf("cell"), Texts{"Ember Wyvern"});
    const auto wyvern =
        std::const_pointer_cast<CharacterData>(StaticDataManager::Instance()->GetCharacter("Ember Wyvern"));
    // Adds an unknown skill to the shared data itself, past its const. The details must skip it
    // and keep one row.
    wyvern->skill_assets.push_back({"Unheard Of"});
    Tap("cell");
    EXPECT_EQ(driver->Count("skillRow"), 1);
    EXPECT_EQ(TextOf("typeDetails>titleText"), "Ember Wyvern");
    EXPECT_EQ(TextOf("skillChanceText"), "Skill Chance between 25% and 45%");
    Tap("typeDetails>okButton");
    EXPECT_FALSE(Shows("typeDetails"));

    Type("searchInput", "nobody");
    Until("'No familiar matches.'");
}
} // namespace Vessalin
