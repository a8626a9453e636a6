/*
 * Plays the item screens through the UI against a sandbox backend whose stock, stats and faults
 * each test sets up beforehand. One test opens the scene from the home menu, another the list
 * inside a campaign, and the last shows the popup for received items. The fixture's helpers wait
 * until the rows exist before a test looks for one, and use an item by way of its confirmation.
 * The tests then compare what is on screen with the requests sent and with the store.
 */
#include "DataManager/StatsService.h"
#include "Scenes/Items/ItemIcon.h"
#include "Scenes/Items/ItemView.h"
#include "Scenes/Items/ItemsList.h"
#include "Support/HomeTest.h"
#include "sandbox/World.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
class ItemsTest : public HomeTest
{
protected:
    bool Offers(const std::string& item) { return Shows("'" + item + "'>useButton"); }

    /// The rows out of sight are made in the frames after the first: waits for one for every item but gold, and in
    /// a campaign for every basic one.
    void UntilEveryRowIsMade(bool inCampaign)
    {
        // Items whose data cannot be found are left out as well, since the list is expected to
        // make no row for them.
        const auto rows = std::ranges::count_if(Store().Inventory().Values(), [&](const auto& item) {
            const auto data = FindItemData(item->item_data_id);
            return data && data->item_name != "Gold" && (!inCampaign || data->type == ItemType::Basic);
        });
        // The count has to match exactly, so a surplus row keeps this waiting just as a missing
        // one does.
        driver->Until("a row for every item", [&] { return driver->Count("itemRow") == rows; });
    }

    void Use(const std::string& item)
    {
        Tap("'" + item + "'>useButton");
        EXPECT_EQ(TextOf("messageText"), "Use " + item + "?");
        Tap("confirmButton");
    }

    /// The first owned character falls and the second is left with 1 HP.
    void OpenCampItemsAfterABattle()
    {
        Boot();
        const auto characters = Store().Characters().Values();
        sandbox.WithWorld([&](Sandbox::World& world) {
            // The index doubles as the HP: character 0 gets 0 and character 1 gets 1.
            for (const int index : {0, 1})
                world.Table("characters")[characters.at(index)->id]["current_stats"]["currentHP"] = index;
        });
        StartAtHome();
        driver->LoadScene("CampItemsScene");
        ItemsList::Instance()->Show();
        UntilEveryRowIsMade(true);
    }
};

TEST_F(ItemsTest, OutsideACampaignOnlyWhatHelpsNowIsOffered)
{
    Boot();
    // Energy starts at 1, so the one tonic that succeeds must leave 11; the refused one before it
    // may add nothing.
    AskAsPlayer("POST", "/control/set-stat", R"({"name":"ENERGY","value":1})");
    AskAsPlayer("POST", "/control/set-item", R"({"type":"Barracks Deed","count":2})");
    StartAtHome();
    OpenFromMenu("itemsButton", "ItemScene");
    UntilEveryRowIsMade(false);
    EXPECT_FALSE(Shows("'Gold'"));
    for (const auto* item : {"War Horn", "Healing Salve", "Honey Brew", "Crystal of Might"})
        EXPECT_TRUE(Shows(fmt::format("'{}'", item)) && !Offers(item)) << item;

    // The refusal meets the first tonic alone: the count stays at 50 after it, and the second use
    // lowers it to 49.
    sandbox.AddFault({.match = "POST /items/use/*", .status = 400});
    Use("Trail Tonic");
    EXPECT_EQ(TextOf("'Trail Tonic'>countText"), "50");
    Use("Trail Tonic");
    EXPECT_EQ(TextOf("'Trail Tonic'>countText"), "49");
    EXPECT_EQ(StatsService::Instance()->energy, 11);
    EXPECT_EQ(sandbox.Requests("POST /items/use/*").back().body, R"({"target_familiar_id":null})");

    const int capacity = Store().CharacterCapacity();
    // The first of the two deeds leaves one, so the row stays; the second uses up the stack and
    // the row goes.
    Use("Barracks Deed");
    EXPECT_EQ(Store().CharacterCapacity(), capacity + 5);
    EXPECT_TRUE(driver->CanReach("'Barracks Deed'>useButton")) << "the list, made anew, keeps its place";
    Use("Barracks Deed");
    EXPECT_FALSE(Shows("'Barracks Deed'"));
    EXPECT_EQ(CacheDifference(), "");
    GoHome();
}

TEST_F(ItemsTest, ThePickerOffersOnlyThoseWhomTheItemHelps)
{
    OpenCampItemsAfterABattle();
    // In a campaign the crystal has no row at all, while outside one it has a row without a use
    // button.
    EXPECT_FALSE(Shows("'Crystal of Might'"));
    Use("Healing Salve");
    // ElementsAre with one matcher also demands exactly one row: neither the fallen character at 0
    // HP nor an unhurt one may be listed.
    EXPECT_THAT(driver->TextsOf("healthText"), testing::ElementsAre(testing::StartsWith("1/")));
    Tap("targetPicker>cancelButton");
    EXPECT_EQ(Sent("POST /items/use/*"), 0);

    // The feather is the counterpart of the salve: it lists the fallen character and not the one
    // with 1 HP.
    Use("Dawn Feather");
    EXPECT_THAT(driver->TextsOf("healthText"), testing::ElementsAre(testing::StartsWith("0/")));
    Tap("targetRow");
    Use("Campfire Stew");
    EXPECT_EQ(CacheDifference(), "");
    // After the feather and the stew nobody is left whom the salve would help, so its picker opens
    // without rows.
    Use("Healing Salve");
    EXPECT_FALSE(Shows("targetRow"));
}

TEST_F(ItemsTest, TheGainPopupCountsFromNothingAndSkipsAnUnknownItem)
{
    StartAtHome();
    // Having no earlier stack counts as 0. The popup keeps running until it is closed, whereas the
    // unknown item below finishes at once without one.
    const auto shown = ShowItemsReceived(std::nullopt, {.item_data_id = "trail-tonic", .count = 3});
    EXPECT_EQ(TextOf("oldCountLabel") + " " + TextOf("newCountLabel"), "0 3");
    Tap("okButton");
    EXPECT_FALSE(shown.IsRunning());
    EXPECT_FALSE(ShowItemsReceived(std::nullopt, {.item_data_id = "unknown"}).IsRunning());
}
} // namespace
} // namespace Vessalin
