/*
 * Trades in the bazaar as a player would, by tapping and typing in the scene while the sandbox
 * answers as the server. The tests compare what is shown, which requests were sent, and whether
 * the local store still agrees with the server's data. Faults let a request fail, answer with a
 * given body or be held back, so that a test can go on in the scene before the answer arrives.
 * What a trade brings is claimed in the wagon, so the longer tests leave the bazaar to finish
 * there. The last test asks the offer helper directly and opens no scene.
 */
#include "Scenes/Bazaar/BazaarTerm.h"
#include "Support/TradeTest.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;
using Entry = BazarOfferEntrySummary;

// The star stands for the ID of the offer, so one pattern serves both to count these requests and
// to choose the one that a fault applies to.
constexpr auto AcceptRequest = "POST /bazar/offers/*/accept";

Entry Character(const char* type, bool offered = false)
{
    return {.is_offered = offered, .is_character = true, .characterData_id = type};
}

Entry Item(const char* type, std::optional<int> amount)
{
    return {.itemData_id = type, .amount = amount};
}

class BazaarTest : public TradeTest
{
protected:
    void Enter() { OpenFromMenu("bazaarButton", "BazaarScene"); }

    // Needs an open picker and takes its first row, so the text must bring the wanted entry to the
    // top.
    void Pick(const std::string& name)
    {
        Type("searchInput", name);
        Tap("pickerRow#1");
    }

    void AskForItem(const std::string& slot, const std::string& name, const std::string& amount)
    {
        Tap(slot + ">selectButton");
        Tap("itemButton");
        Pick(name);
        Type("amountInput", amount);
        Tap("okButton");
    }

    /// From the main menu, up to the tap on the create button.
    void ComposeTigerForWolfAndTonics()
    {
        Tap("offerButton");
        Tap("selectCharacterButton");
        Pick("jade");
        Tap("termSlot#1>selectButton");
        Tap("characterButton");
        Pick("moor wolf");
        // Slot 2 is left empty on purpose: the request sent later holds two terms, without a gap
        // between them.
        AskForItem("termSlot#3", "tonic", "50");
    }

    /// From the main menu.
    void SearchByName(const std::string& name)
    {
        Tap("searchButton");
        Tap("nameButton");
        Type("inputField", name);
        Tap("searchButton");
    }

    /// From the main menu to an offer that asks for a Moor Wolf and gold, with the wolf chosen.
    void PrepareNewtTrade()
    {
        SearchByName("Ember Newt");
        Tap("offerRow#2>detailsButton");
        Tap("termSlot#1>selectButton");
        Tap("pickerRow#1");
    }

    // The question comes up even if a term still lacks its character, since that is checked only
    // after the confirmation.
    void Accept()
    {
        Tap("acceptButton");
        EXPECT_EQ(TextOf("messageText"), "Accept offer?");
        Tap("confirmButton");
    }

    /// Checks that the results fill more than a page, and returns to the search menu.
    void ExpectPages(const std::string& target)
    {
        SCOPED_TRACE(target);
        EXPECT_EQ(sandbox.Requests("GET /bazar/*").back().target, target);
        // The same search is asked directly as well, to learn how many offers the pages have to
        // show in total.
        const auto offers = ReadRecord<std::vector<BazarOfferSummary>>(AskAsPlayer("GET", target));
        EXPECT_EQ(driver->Count("offerRow"), 20);
        EXPECT_FALSE(IsEnabled("previousButton"));

        // Holds one entry for each row over all the pages. A row that shows termsText counts as an
        // offer the player cannot fulfil.
        std::vector<bool> fulfillable;
        for (bool more = true; more;)
        {
            for (int row = 1; row <= driver->Count("offerRow"); ++row)
                fulfillable.push_back(!Shows(fmt::format("offerRow#{}>termsText", row)));
            // Read after the rows of the page, so that the last page is counted before the loop
            // ends.
            more = IsEnabled("nextButton");
            if (more)
                Tap("nextButton");
        }
        EXPECT_EQ(fulfillable.size(), offers->size());
        // Fulfillable offers come first across all pages, not just within each: true, true, false
        // passes, but true, false, true does not.
        EXPECT_TRUE(std::ranges::is_sorted(fulfillable, std::greater()));
        // From the last page one step back must give a full page again, which also proves that
        // there was more than one.
        Tap("previousButton");
        EXPECT_EQ(driver->Count("offerRow"), 20);
        Tap("backButton");
    }
};

TEST_F(BazaarTest, TwoPlayersTradeAndBothClaimInTheirWagons)
{
    Arrive();
    const auto tiger = Owned("jade-tiger").at(0);
    Enter();
    ComposeTigerForWolfAndTonics();
    // Only the buyer chooses which familiar meets a term.
    EXPECT_FALSE(Shows("termSlot#1>ownedText") || Shows("termSlot#1>selectButton"));
    Tap("createButton");
    // The offered tiger is sent with the ID of the very character, but the wolf only by its kind,
    // since any wolf of the buyer may meet that term.
    EXPECT_EQ(
        sandbox.Requests("POST /bazar/offers").back().body,
        R"({"offered_entries":[{"is_offered":false,"is_character":true,"itemData_id":null,"playerCharacter_id":")" +
            tiger +
            R"(","characterData_id":"jade-tiger","amount":null}],"requested_entries":[)"
            R"({"is_offered":false,"is_character":true,"itemData_id":null,"playerCharacter_id":null,)"
            R"("characterData_id":"moor-wolf","amount":null},)"
            R"({"is_offered":false,"is_character":false,"itemData_id":"trail-tonic","playerCharacter_id":null,)"
            R"("characterData_id":null,"amount":50}]})");
    EXPECT_TRUE(Shows("mainMenu"));
    // The tiger leaves the seller's store when the offer is created, not when somebody accepts it.
    EXPECT_FALSE(Store().GetCharacter(tiger));
    EXPECT_EQ(CacheDifference(), "");

    Arrive("buyer");
    const auto wolf = Owned("moor-wolf").at(1);
    // The lock does not keep this wolf from being chosen for a term: it is the one picked from the
    // second row and paid below.
    Store().SetCharacterLocked(wolf, true);
    Enter();
    SearchByName("jade");
    EXPECT_THAT(driver->TextsOf("offerRow#1>termAmount"), ElementsAre("x50")) << "how many of an item the row asks";
    Tap("offerRow#1>detailsButton");
    Tap("offeredButton");
    Until("okButton");
    // The buyer does not own the tiger, so its details are fetched by its ID when the panel opens.
    EXPECT_EQ(Sent("GET /characters/" + tiger), 1);
    Tap("okButton");
    // Accepting without a wolf chosen ends in a message and sends nothing.
    Accept();
    EXPECT_EQ(Banner(), "Please choose a character for every character request.");
    EXPECT_EQ(Sent(AcceptRequest), 0);
    Tap("termSlot#1>selectButton");
    Tap("pickerRow#2");
    EXPECT_THAT(driver->TextsOf("ownedText"), ElementsAre("Moor Wolf (Lv.1)", "Owned 50"));
    EXPECT_EQ(TextOf("amountText"), "Amount x50");
    Accept();
    EXPECT_EQ(Banner(), "Offer accepted! Get your reward in your wagon.");
    // The buyer held exactly the 50 tonics asked for, so the item leaves the store altogether
    // instead of staying with a count of 0.
    EXPECT_FALSE(Store().GetCharacter(wolf) || Store().GetItemByDataId("trail-tonic"));
    EXPECT_EQ(CacheDifference(), "");
    GoHome();
    Open("wagonButton", "WagonScene");
    ClaimAll(1);
    EXPECT_TRUE(Store().GetCharacter(tiger));
    EXPECT_EQ(CacheDifference(), "");

    SwitchDevice("");
    StartAtHome();
    Open("wagonButton", "WagonScene");
    // The wolf and the tonics arrive as two separate claims.
    ClaimAll(2);
    EXPECT_TRUE(Store().GetCharacter(wolf));
    // 50 tonics come from the trade and are added to the 50 that the seller had kept.
    EXPECT_EQ(CountOf("trail-tonic"), 100);
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(BazaarTest, ACancelledOffersCharacterIsReclaimed)
{
    Arrive();
    const auto tiger = Owned("jade-tiger").at(0);
    Enter();
    ComposeTigerForWolfAndTonics();
    // A refused offer must leave the tiger in the store. The composed terms stay as well, for the
    // next tap on the create button sends them again.
    sandbox.AddFault({.match = "POST /bazar/offers", .status = 400});
    Tap("createButton");
    EXPECT_TRUE(Store().GetCharacter(tiger));

    // The one that was sent leaves the store, not the one chosen meanwhile.
    sandbox.AddFault({.match = "POST /bazar/offers", .hold = true});
    Tap("createButton");
    Tap("selectCharacterButton");
    Pick("shrine fox");
    sandbox.ReleaseHeld();
    EXPECT_EQ(CacheDifference(), "");

    Tap("myOffersButton");
    Tap("detailsButton");
    EXPECT_EQ(TextOf("offeredName"), "Jade Tiger");
    EXPECT_THAT(driver->TextsOf("nameText"), ElementsAre("Moor Wolf", "Trail Tonic"));
    // On an own offer the terms are only shown: nothing can be chosen and no owned amounts appear.
    EXPECT_FALSE(Shows("ownedText") || Shows("termSlot#1>selectButton"));
    Tap("offeredButton");
    Tap("okButton");
    // One request for the own offers fails on the way, yet the offer can still be cancelled and
    // its row is gone afterwards.
    sandbox.AddFault({.match = "GET /bazar/offers/me", .status = 500});
    Tap("backButton");
    Tap("offerRow>cancelButton");
    EXPECT_EQ(sandbox.Requests("POST */cancel").back().body, "null");
    EXPECT_FALSE(Shows("offerRow"));

    Tap("backButton");
    GoHome();
    Open("wagonButton", "WagonScene");
    // Cancelling does not put the tiger back into the store directly. It waits in the wagon like
    // any other reward.
    Tap("'Jade Tiger'>claimButton");
    Tap("okButton");
    EXPECT_TRUE(Store().GetCharacter(tiger));
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(BazaarTest, TheComposerOffersOnlyWhatCanBeTraded)
{
    Arrive();
    // The tiger is locked and the fox is in a campaign, so neither may turn up in the picker
    // below.
    Store().SetCharacterLocked(Owned("jade-tiger").at(0), true);
    Store().SetCharacterInCampaign(Owned("shrine-fox").at(0), true);
    Enter();
    Tap("offerButton");
    // The missing character is reported before the missing terms, and neither attempt sends a
    // request.
    Tap("createButton");
    EXPECT_EQ(Banner(), "No offered character");
    Tap("selectCharacterButton");
    for (const auto* name : {"Jade", "Shrine", "Crimson", "Aldren"})
    {
        Type("searchInput", name);
        EXPECT_FALSE(Shows("pickerRow")) << name;
    }
    Pick("wolf");
    Tap("createButton");
    EXPECT_EQ(Banner(), "No requested terms");
    EXPECT_EQ(Sent("POST /bazar/*"), 0);

    Tap("termSlot#1>selectButton");
    Tap("characterButton");
    // A dragon is one character, though two units of UTF-16.
    for (const auto& [text, says] :
         std::vector<std::pair<std::string, std::string>>{{"e", "Type at least two letters of its name."},
                                                          {"  ", "Type at least two letters of its name."},
                                                          {"\U0001F409", "Type at least two letters of its name."},
                                                          {"crimson", "No familiar goes by that name."}})
    {
        // Blanks do not count as letters, so two of them get the same hint as a single letter.
        // Only a text that is long enough can lead to the message that nothing was found.
        Type("searchInput", text);
        EXPECT_FALSE(Shows("pickerRow")) << text;
        EXPECT_EQ(TextOf("emptyText"), says) << text;
    }
    // The case of the letters does not matter, and the rows come in alphabetical order.
    Type("searchInput", "EMBER");
    driver->Wait(0.1);
    EXPECT_THAT(driver->TextsOf("pickerRow"),
                ElementsAre("Ember Drake", "Ember Newt", "Ember Sovereign", "Ember Wyvern"));
    Tap("cancelButton");

    Tap("termSlot#1>selectButton");
    Tap("itemButton");
    Pick("gold");
    // The amount stays between 1 and the largest int: minus leaves 1 as it is, and plus leaves
    // 2147483647. A typed 0 counts as 1, so plus gives 2.
    for (const auto& [typed, button, shown] : {std::tuple{"1", "minusButton", "1"},
                                               {"0", "plusButton", "2"},
                                               {"2147483647", "plusButton", "2147483647"},
                                               {"250", "minusButton", "249"}})
    {
        Type("amountInput", typed);
        Tap(button);
        EXPECT_EQ(TextOf("amountInput"), shown);
    }
    Tap("okButton");
    EXPECT_FALSE(Shows("termSlot#1>selectButton"));
    // Removing a term frees its slot for another choice, and the 249 of the old term must not
    // carry over to the new one.
    Tap("removeButton");
    AskForItem("termSlot#1", "crown", "3");
    EXPECT_EQ(TextOf("amountText"), "Amount x3");
}

TEST_F(BazaarTest, EverySearchRunsAndPages)
{
    Arrive();
    Enter();
    // A name of blanks only is not searched for.
    SearchByName("  ");
    EXPECT_EQ(Sent("GET /bazar/*"), 0);
    sandbox.AddFault({.match = "GET /bazar/*", .status = 500});
    // The blanks around the name are cut off and the one inside is sent as %20. The fault meets
    // only the first attempt, so the second tap succeeds with the text still in the field.
    Type("inputField", " ember n ");
    Tap("searchButton");
    EXPECT_EQ(Banner(), "Search failed");
    Tap("searchButton");
    ExpectPages("/bazar/offers/search/name?name=ember%20n&side=offered");

    // This search looks for familiars on offer, while the next two look for offers that ask for
    // the chosen character or item.
    Tap("familiarButton");
    Pick("newt");
    ExpectPages("/bazar/offers/search/character/ember-newt?side=offered");
    Tap("characterButton");
    Pick("wolf");
    ExpectPages("/bazar/offers/search/character/moor-wolf?side=requested");
    Tap("itemButton");
    Pick("gold");
    ExpectPages(fmt::format("/bazar/offers/search/item/{}?side=requested", UserDataManager::GOLD_ITEM_DATA_ID));
    // Without a choice in the dropdown the search asks for Rare.
    Tap("rarityButton");
    Tap("searchButton");
    ExpectPages("/bazar/offers/search/rarity?rarity=Rare&side=offered");

    Tap("rarityButton");
    Tap("dropdown");
    Tap("option#3");
    Tap("searchButton");
    EXPECT_EQ(sandbox.Requests("GET /bazar/*").back().target,
              "/bazar/offers/search/rarity?rarity=Legendary&side=offered");
    // These results fit on one page. The cancel button belongs to the list of the player's own
    // offers and must not appear among found ones.
    EXPECT_FALSE(IsEnabled("nextButton") || Shows("cancelButton"));
}

TEST_F(BazaarTest, ARefusedAcceptAndLeavingDuringAnAcceptedOneLoseNothing)
{
    Arrive();
    Enter();
    PrepareNewtTrade();
    // A 200 whose body says that it failed is treated like a 409. The second round accepts without
    // choosing again, so a refusal must also keep the chosen wolf.
    for (const int status : {200, 409})
    {
        sandbox.AddFault({.match = AcceptRequest,
                          .status = status,
                          .body = R"({"success":false,"message":"Gone","detail":"Gone"})"});
        Accept();
        EXPECT_EQ(Banner(), "Gone");
        EXPECT_EQ(CacheDifference(), "");
    }

    // What was sent is paid, although the panel has moved on to another offer and the scene has ended.
    sandbox.AddFault({.match = AcceptRequest, .hold = true});
    Accept();
    Tap("backButton");
    Tap("offerRow#4>detailsButton");
    driver->Dismiss("'Back'");
    GoHome();
    sandbox.ReleaseHeld();
    EXPECT_EQ(CacheDifference(), "");
    // Exactly one of the two wolves is gone, and the late answer does not lead the player away
    // from the home scene.
    EXPECT_EQ(Owned("moor-wolf").size(), 1U);
    EXPECT_EQ(Scenes::CurrentName(), "HomeScene");
}

TEST_F(BazaarTest, AnOfferThatCannotBeShownInFullCannotBeAccepted)
{
    const auto bear = Character("frost-bear", true);
    const auto tonic = Item("trail-tonic", 1);
    // In turn: four terms, which just fill the slots; an offered character of unknown kind; no
    // offered character at all; five terms, one more than there are slots; and a term of unknown
    // kind between two known ones.
    const std::vector<BazarOfferSummary> offers{
        {.entries = {bear, tonic, tonic, tonic, tonic}},
        {.entries = {Character("unknown", true), tonic}},
        {.entries = {tonic}},
        {.entries = {bear, tonic, tonic, tonic, tonic, tonic}},
        {.entries = {bear, tonic, Item("unknown", 1), Character("moor-wolf")}},
    };
    Arrive();
    // The player holds the unknown item, so it is not a lack of it that keeps the last offer from
    // being accepted.
    Store().AddOrUpdateItem(std::make_shared<UserItem>(UserItem{.id = "a", .item_data_id = "unknown", .count = 1}));
    Enter();
    sandbox.AddFault({.match = "GET /bazar/*", .status = 200, .body = ToJson(offers)});
    SearchByName("bear");

    std::vector<std::string> seen;
    for (std::size_t row = 1; row <= offers.size(); ++row)
    {
        Tap(fmt::format("offerRow#{}>detailsButton", row));
        // Each entry reads name, number of terms shown, and whether the offer can be accepted.
        seen.push_back(fmt::format("{}|{}|{}", Shows("offeredName") ? TextOf("offeredName") : "",
                                   driver->Count("termSlot"), IsEnabled("acceptButton")));
        Tap("backButton");
    }
    EXPECT_THAT(seen,
                ElementsAre("Frost Bear|4|true", "|0|false", "|0|false", "Frost Bear|4|false", "Frost Bear|2|false"));
}

TEST_F(BazaarTest, AnOfferCanBeFulfilledWhenAllItsTermsTogetherAreHeld)
{
    Boot();
    const auto wolf = Character("moor-wolf");
    // Two such amounts add up to 4294967294, which would wrap to -2 in 32 bits and seem to be
    // covered by any stock.
    constexpr int Most = std::numeric_limits<int>::max();
    // What is offered needs no cover, so the bear passes. Terms for the same thing are added up:
    // 30 + 20 tonics are covered by the 50 held, 30 + 21 are not, and the two wolves owned cannot
    // meet three terms. A term without an amount only needs the item to be held.
    const std::vector<std::pair<std::vector<Entry>, bool>> cases{
        {{Character("frost-bear", true)}, true},
        {{Item("trail-tonic", 30), Item("trail-tonic", 20)}, true},
        {{Item("trail-tonic", 30), Item("trail-tonic", 21)}, false},
        {{Item("trail-tonic", Most), Item("trail-tonic", Most)}, false},
        {{Item("trail-tonic", std::nullopt)}, true},
        {{Item("unknown", std::nullopt)}, false},
        {{wolf, wolf}, true},
        {{wolf, wolf, wolf}, false},
    };
    for (const auto& [entries, expected] : cases)
        EXPECT_EQ(BazaarOfferHelper::CanFulfill({.entries = entries}), expected) << ToJson(entries);
}
} // namespace
} // namespace Vessalin
