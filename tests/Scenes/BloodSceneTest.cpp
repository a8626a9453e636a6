/*
 * Plays the crypt and the upgrade trees through the buttons a player taps, against a sandbox
 * backend that can hold back, fail or empty an answer. The tests open the crypt from the home
 * scene, buy or open a familiar, and then compare what the scene shows, what the store owns and
 * which requests were sent. An empty CacheDifference means that no difference was found after the
 * changes.
 */
#include "API/AuthService.h"
#include "DataManager/BloodCryptController.h"
#include "DataManager/BloodLinkedProgressionController.h"
#include "Support/HomeTest.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
// The crypt lists the paths Ashen, Crimson and Feral; the rich account owns a Crimson familiar.
class BloodSceneTest : public HomeTest
{
protected:
    void OpenCrypt()
    {
        StartAtHome();
        OpenFromMenu("bloodCryptButton", "BloodCryptScene");
        Until("familiarRow");
    }

    // Changes the count on the backend; the client learns of it at its next sync, so call this
    // before OpenCrypt.
    void SetItem(const std::string& type, int count)
    {
        AskAsPlayer("POST", "/control/set-item", fmt::format(R"({{"type":"{}","count":{}}})", type, count));
    }

    // Taps the node by its shown text, then the button inside the selection panel, since the
    // crypt's rows have a purchaseButton as well.
    void Buy(const std::string& nodeId)
    {
        Tap("'" + nodeId + "'");
        Tap("selectionPanel>purchaseButton");
    }

    void Unboost(const std::string& nodeId)
    {
        Tap("'" + nodeId + "'");
        Tap("unboostButton");
    }

    // A stack that is not in the store counts as 0, so used up and never owned look alike.
    static int Owned(const std::string& itemDataId)
    {
        const auto stack = Store().GetItemByDataId(itemDataId);
        return stack ? stack->count : 0;
    }

    static BloodLinkedProgressionController& Service() { return *BloodLinkedProgressionController::Instance(); }
};

TEST_F(BloodSceneTest, APlayerBuysExchangesGrowsUnboostsAndEvolves)
{
    OpenCrypt();
    Tap("familiarRow#3>purchaseButton");
    EXPECT_EQ(Banner(), "Not enough Blood Relics to purchase this familiar.");
    Tap("familiarRow#1>purchaseButton");
    EXPECT_EQ(TextOf("familiarRow#1>purchaseButton"), "Upgrade");

    // Each refusal comes from the client itself: the request count of 2 below covers just the
    // familiar and the exchange of 4.
    for (const auto& [quantity, refusal] :
         {std::pair{"0", "Exchange quantity must be a positive integer."},
          {"-2", "Exchange quantity must be a positive integer."},
          {"999999999", "Not enough Blood Relics to exchange for 999999999 x Ashen Soul Fragment."}})
    {
        Type("fragmentRow#1>quantityInput", quantity);
        Tap("fragmentRow#1>exchangeButton");
        EXPECT_EQ(Banner(), refusal);
    }
    Type("fragmentRow#1>quantityInput", "4");
    Tap("fragmentRow#1>exchangeButton");
    EXPECT_EQ(TextOf("fragmentRow#1>balanceText"), "Balance: 504");
    EXPECT_EQ(TextOf("bloodRelicText"), "Blood Relics: 330");
    EXPECT_EQ(Sent("POST /characters/blood-crypt/*"), 2);
    // What is not a whole number counts as one, never as the digits that it holds.
    Type("fragmentRow#1>quantityInput", "2.5");
    Tap("fragmentRow#1>exchangeButton");
    EXPECT_EQ(TextOf("fragmentRow#1>balanceText"), "Balance: 505");
    EXPECT_THAT(sandbox.Requests("POST /characters/blood-crypt/exchange/*").back().target,
                testing::EndsWith("quantity=1"));

    // The row's button now opens the owned familiar's tree instead of buying.
    Tap("familiarRow#1>purchaseButton");
    Buy("hp1");
    Buy("atk1");
    EXPECT_EQ(TextOf("goldText"), "Gold: 998000");
    EXPECT_EQ(CacheDifference(), "");
    Unboost("hp1");
    EXPECT_EQ(Banner(), "Cannot unboost this node: the purchased node(s) atk1 depend on it.");
    // Dependants go first, as atk1 rests on hp1. With both gone, the spent fragments are back and
    // the count is 505 again.
    Unboost("atk1");
    Unboost("hp1");
    EXPECT_EQ(TextOf("soulFragmentText"), "Ashen Soul Fragment: 505");

    const auto nameBefore = TextOf("characterName");
    // For evolve1 the purchase button opens a question first, so cancelling must leave no request
    // behind.
    for (const auto* nodeId : {"hp1", "atk1", "def1", "gamble1", "evolve1"})
        Buy(nodeId);
    Tap("cancelButton");
    EXPECT_EQ(Sent("POST */evolve"), 0);
    Buy("evolve1");
    Tap("confirmButton");
    EXPECT_NE(TextOf("characterName"), nameBefore);
    EXPECT_EQ(Service().Progression()->currentStage, 2);

    Tap("skillsButton");
    Buy("heartfire-1");
    Tap("characterButton");
    EXPECT_THAT(driver->TextsOf("skillNameText"), testing::Contains("Heartfire 1"));
    Tap("okButton");
    EXPECT_EQ(CacheDifference(), "");
    EXPECT_FALSE(Logged("sprite not found"));

    Tap("backButton");
    Tap("backButton");
    Until("HomeScene");
}

TEST_F(BloodSceneTest, RepeatedTapsSendOneRequest)
{
    OpenCrypt();
    // The answers are held for the whole test, so each repeated tap meets a request that is still
    // under way.
    sandbox.AddFault({.match = "POST /characters/*", .hold = true, .times = Sandbox::Fault::Always});
    for (int tap = 0; tap < 2; ++tap)
    {
        Tap("familiarRow#1>purchaseButton");
        Tap("fragmentRow#1>exchangeButton");
    }
    Tap("familiarRow#2>purchaseButton");
    Buy("hp1");
    Buy("hp1");
    EXPECT_FALSE(Await(Service().PurchaseNodeAsync(BloodLinkedTreeType::Stats, "HP1")));
    // One familiar, one exchange and one node; HP1 is refused as the same node as hp1.
    EXPECT_EQ(Sent("POST /characters/*"), 3);
}

TEST_F(BloodSceneTest, ARefundBringsBackAStackThatWasUsedUp)
{
    Boot();
    // The node hp1 costs 2 fragments, so buying it uses up this stack to the last one.
    SetItem("Crimson Soul Fragment", 2);
    OpenCrypt();
    Tap("'Upgrade'");
    Buy("hp1");
    EXPECT_EQ(Owned("crimson-soul-fragment"), 0);
    Unboost("hp1");
    EXPECT_EQ(Owned("crimson-soul-fragment"), 2);
}

TEST_F(BloodSceneTest, SwitchingFamiliarsOnASlowOrFailingBackendMixesNothing)
{
    OpenCrypt();
    Tap("familiarRow#1>purchaseButton");
    Tap("familiarRow#2>purchaseButton");
    // The Crimson purchase stays unanswered while the Ashen tree is opened. Its answer may lower
    // the Crimson stack from 500 to 498, but must not touch the tree on show.
    sandbox.AddFault({.match = "POST */stats/hp1", .hold = true});
    Buy("hp1");
    Tap("backButton");
    Tap("familiarRow#1>purchaseButton");

    // With the refetch failing too, only the patch could change what is shown.
    sandbox.AddFault({.match = "GET */blood-linked", .status = 500, .times = 2});
    sandbox.ReleaseHeld();
    EXPECT_EQ(TextOf("soulFragmentText"), "Ashen Soul Fragment: 500");
    EXPECT_TRUE(Service().Progression()->GetNodeById("hp1")->IsAvailable());
    EXPECT_EQ(Owned("crimson-soul-fragment"), 498);
    EXPECT_EQ(CacheDifference(), "");

    Tap("backButton");
    Tap("familiarRow#2>purchaseButton");
    EXPECT_EQ(TextOf("characterName"), "Crimson Fledgling");
    // The tree fails to load here, so anything still shown would be left over from the Ashen
    // familiar.
    for (const auto* stale : {"node", "soulFragmentText", "goldText", "selectionPanel"})
        EXPECT_FALSE(Shows(stale)) << stale;
}

TEST_F(BloodSceneTest, BothServicesForgetTheAccountAndSurviveAMissingCatalog)
{
    OpenCrypt();
    Tap("'Upgrade'");
    sandbox.AddFault({.match = "GET /characters/blood-crypt", .body = ""});
    EXPECT_FALSE(Await(BloodCryptController::Instance()->RefreshAsync()));
    // An exchange needs no fresh catalog, and the refresh after it succeeds because the fault
    // answered just once.
    EXPECT_TRUE(Await(BloodCryptController::Instance()->ExchangeSoulFragmentAsync("Crimson", 1)));
    EXPECT_TRUE(Await(BloodCryptController::Instance()->RefreshAsync()));

    Await(AuthService::Instance()->Logout());
    EXPECT_FALSE(BloodCryptController::Instance()->Catalog() || Service().Progression());
    EXPECT_EQ(Service().SelectedCharacterId(), "");
}
} // namespace
} // namespace Vessalin
