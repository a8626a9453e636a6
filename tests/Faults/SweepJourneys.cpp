// The journeys of the sweep: what a player does most, each as short as it can be while it still reaches the
// backend and the stores.

#include "DataManager/HeroManager.h"
#include "DataManager/SecureStorage.h"
#include "Engine/Scenes.h"
#include "Faults/Sweep.h"
#include "sandbox/Tokens.h"
#include "sandbox/World.h"
#include "sandbox/model/Deliveries.h"

namespace Vessalin
{
namespace
{
using Start = Journey::Start;

/// The name and password that the player's own guest account is given.
constexpr auto OwnName = "hearthkeeper";
// The arrangement registers these words through Credentials and the play types them through
// SignIn, so both must read the same constant or the sign-in would be refused.
constexpr auto OwnPassword = "hearth-and-oak";
/// Another account, which the player signs in to after a logout.
constexpr auto OtherName = "wren";
constexpr auto OtherPassword = "open-sesame";
// TapCardsUntil hands this limit to each wait, not to the battle as a whole, so the allowance
// starts afresh after every card that it closes.
constexpr double LongestBattle = 120;

/// The session cannot be renewed, so that the next launch asks the player to sign in.
void RefuseTheSession(SweepTest& test)
{
    // The id is read while the capture is made, before WithWorld runs, so the lambda needs nothing
    // from the client's store. A user must be loaded by then, since User() is dereferenced
    // unchecked.
    test.Backend().WithWorld(
        [id = SweepTest::Store().User()->id](Sandbox::World& world) { Sandbox::Tokens::Revoke(world, id); });
}

/// A character and an item wait in the wagon.
void FillTheWagon(SweepTest& test)
{
    test.Backend().WithWorld([id = SweepTest::Store().User()->id](Sandbox::World& world) {
        Sandbox::Deliveries::SendItem(world, id, "Trail Tonic", 3, "Gift");
    });
}

// The route is appended as it stands, so "set-stat" is posted to /control/set-stat, and the body
// has to be JSON text already.
void Control(SweepTest& test, const std::string& route, const std::string& body)
{
    test.AskAsPlayer("POST", "/control/" + route, body);
}

/// The id of the player's first character of that type.
std::string OwnedId(const std::string& characterDataId)
{
    // The key is the id of this one owned character, while character_data_id names its type, which
    // several may share. With duplicates, the container's order decides which one is returned.
    for (const auto& [id, character] : SweepTest::Store().Characters())
        if (character->character_data_id == characterDataId)
            return id;
    // An empty id would slip unnoticed into a route or an offer, for example as
    // /characters//blood-linked/stats/, so a missing character stops the arrangement here instead.
    throw std::logic_error("the account has no " + characterDataId);
}

/// What a registration or an upgrade sends.
std::string Credentials(const std::string& username, const std::string& password)
{
    // Doubled braces come out as single ones, and the numbered fields let one name fill both
    // username and email, and one password fill its confirmation too. Nothing is escaped, so
    // neither value may hold a quote or a backslash.
    return fmt::format(R"({{"username": "{0}", "email": "{0}@game.example", "first_name": "", "last_name": "",)"
                       R"( "password": "{1}", "confirm_password": "{1}"}})",
                       username, password);
}

/// Types the name and password into the welcome panel's sign-in and sends them.
void SignIn(SweepTest& test, const std::string& username, const std::string& password)
{
    // The same target is tapped twice: here to bring up the fields, and after the typing to send
    // them.
    test.Tap("loginButton");
    test.Type("usernameInput", username);
    test.Type("passwordInput", password);
    test.Tap("loginButton");
}

/// From home to a ritual's tab, where the taps choose who takes part, and through the ritual to the card that ends
/// it.
Journey Ritual(std::string name, std::string tab, std::string scene, std::vector<std::string> taps,
               std::string closeButton = "characterCard>okButton")
{
    // The lambda keeps its own copies of the tab, scene, taps and close button, because the
    // journey is played long after this function has returned. No start is given, so a ritual
    // begins at home, where vessalinButton is.
    return {.name = std::move(name), .play = [=](SweepTest& test) {
                test.Open("vessalinButton", "VessalinScene");
                test.Open(tab, scene);
                // Taps run in the order listed, and all of them before okButton. For Empower that
                // means first the Ember Drake in the grid and then hpButton.
                for (const auto& target : taps)
                    test.Tap(target);
                test.Tap("okButton");
                test.Tap("ritualDialog>confirmButton");
                test.Tap(closeButton);
            }};
}

/// From home to a campaign's map, once it takes taps.
void OpenCampaign(SweepTest& test)
{
    test.Open("adventureButton", "CampaignScene");
    // Being in the scene is not enough for the steps that follow, so this waits until the footer's
    // menu button can be used, which Withdrawal taps next.
    test.Drive().Until("the footer", [&test] { return test.Drive().Find("menuButton").IsInteractable(); });
    test.Drive().Dismiss("storyBox");
}

/// Closes the cards that a battle's end brings up before that target or scene.
void TapCardsUntil(SweepTest& test, const std::string& targetOrScene)
{
    auto& drive = test.Drive();
    // One string serves for both kinds of goal: "CampaignScene" matches as the current scene's
    // name, "captiveView" as something shown on the screen.
    const auto arrived = [&] { return Scenes::CurrentName() == targetOrScene || drive.Shows(targetOrScene); };
    // The number of cards is not fixed, so the loop has no count. With two cards before the goal
    // it taps okButton twice and returns on the third round; otherwise it ends when a wait or a
    // tap throws.
    for (;;)
    {
        drive.Until(targetOrScene, [&] { return arrived() || drive.Shows("okButton"); }, LongestBattle);
        // The goal is checked before the tap, so that an okButton belonging to the screen just
        // reached is left alone.
        if (arrived())
            return;
        test.Tap("okButton");
    }
}

/// The campaign is under way and the device knows it, with its restore point, as after a visit to its map.
void Embark(SweepTest& test, const std::string& campaignId)
{
    // The backend has to have the campaign under way before the map is opened, since it is that
    // visit which brings it to the device.
    Control(test, "campaign", fmt::format(R"({{"id": "{}"}})", campaignId));
    OpenCampaign(test);
    // Both journeys that embark start at home and call OpenCampaign again from there, so the visit
    // must end where it began.
    test.Open("backButton", "HomeScene");
}

// Both crypt journeys tap inside the scene straight away, so this waits for a row of its content
// and not just for the scene.
void OpenCrypt(SweepTest& test)
{
    test.OpenFromMenu("bloodCryptButton", "BloodCryptScene");
    test.Until("familiarRow");
}

// The quotes make the id a target by its text, so gamble1 becomes 'gamble1'. The node has to be
// selected first, because the purchase button belongs to the selection panel; the familiar rows
// have a purchaseButton of their own.
void BuyNode(SweepTest& test, const std::string& nodeId)
{
    test.Tap("'" + nodeId + "'");
    test.Tap("selectionPanel>purchaseButton");
}

// The first row left by the search is taken, so the name must be narrow enough to put the wanted
// character on top.
void PickInBazaar(SweepTest& test, const std::string& name)
{
    test.Type("searchInput", name);
    test.Tap("pickerRow#1");
}
} // namespace

// The list is built on the first call and lives until the program ends, so references to its
// journeys stay valid. Where a journey gives no arrange, that function is empty, and calling it
// unchecked would throw std::bad_function_call.
const std::vector<Journey>& Journeys()
{
    static const std::vector<Journey> journeys{
        {.name = "FirstLaunch",
         .start = Start::NewDevice,
         .play =
             [](SweepTest& test) {
                 test.Until("IntroScene");
                 test.Drive().Dismiss("openingStory");
                 test.Tap("heroMarker#1");
                 test.Tap("confirmButton");
                 // The journey ends when the chosen hero's id is stored on the device, not when a
                 // screen appears, so the run includes that write.
                 test.Drive().Until("the hero", [] { return !SecureStorage::LoadHeroID().empty(); });
             }},
        {.name = "ReturningLaunch", .start = Start::Stopped, .play = [](SweepTest& test) { test.ReachHome(); }},
        {.name = "GuestSignInAfterRefusedRefresh",
         .start = Start::Stopped,
         .arrange = RefuseTheSession,
         .play =
             [](SweepTest& test) {
                 test.Tap("guestButton");
                 test.ReachHome();
             }},
        {.name = "HomeVisit",
         .play =
             [](SweepTest& test) {
                 test.Drive().LoadScene("HomeScene");
                 test.Until("HomeScene");
                 test.Drive().Settle();
             }},
        {.name = "WagonClaim",
         .arrange = FillTheWagon,
         .play =
             [](SweepTest& test) {
                 test.Open("wagonButton", "WagonScene");
                 test.Tap("claimButton#1");
                 test.Tap("okButton");
             }},
        {.name = "PasswordSignInAfterRefusedRefresh",
         .start = Start::Stopped,
         .arrange =
             [](SweepTest& test) {
                 // The upgrade is asked for as the player and so comes before the session is
                 // refused. It gives the guest account the name and password that the play signs
                 // in with.
                 test.AskAsPlayer("POST", "/auth/upgrade-account", Credentials(OwnName, OwnPassword));
                 RefuseTheSession(test);
             },
         .play =
             [](SweepTest& test) {
                 SignIn(test, OwnName, OwnPassword);
                 test.ReachHome();
             }},
        {.name = "LogoutAndSignInAsAnother",
         .arrange =
             [](SweepTest& test) {
                 test.Backend().Ask("POST", "/auth/register", Credentials(OtherName, OtherPassword));
             },
         .play =
             [](SweepTest& test) {
                 test.OpenFromMenu("settingsButton", "SettingsScene");
                 test.Tap("logoutButton");
                 // From this confirmation until the sign-in below succeeds, the device holds no
                 // account. A fault in between is why mayEndLoggedOut is set.
                 test.Tap("confirmButton");
                 test.Until("welcomePanel");
                 SignIn(test, OtherName, OtherPassword);
                 // Start-up need not lead this other account home, so the journey asks only for
                 // its end.
                 test.ReachEndOfStartUp();
             },
         .mayEndLoggedOut = true},
        {.name = "CampaignBattle",
         .arrange = [](SweepTest& test) { Embark(test, "wolfstep-trail"); },
         .play =
             [](SweepTest& test) {
                 OpenCampaign(test);
                 test.Until("reachableNode");
                 const auto open = test.Drive().TextsOf("reachableNode");
                 // Targets are numbered from 1 and find counts from 0, hence the added one: with
                 // the texts "Rest" and "Enemy" the distance is 1 and reachableNode#2 is tapped.
                 // Without an enemy the number is one past the last node.
                 test.Tap(fmt::format("reachableNode#{}", std::ranges::find(open, "Enemy") - open.begin() + 1));
                 test.Until("BattleScene");
                 test.Drive().Until("the start button",
                                    [&test] { return test.Drive().Find("startButton").IsInteractable(); });
                 test.Drive().Dismiss("storyBox");
                 test.Tap("startButton");
                 TapCardsUntil(test, "captiveView");
                 // One is won over with mead.
                 test.Tap("bmButton");
                 TapCardsUntil(test, "CampaignScene");
             }},
        {.name = "Withdrawal",
         .arrange = [](SweepTest& test) { Embark(test, "millers-road"); },
         .play =
             [](SweepTest& test) {
                 OpenCampaign(test);
                 test.Tap("menuButton");
                 test.Tap("withdrawButton");
                 test.Open("withdrawDialog>confirmButton", "HomeScene");
             }},
        Ritual("AddSkills", "addSkillsTab", "AddSkillsScene", {"grid>'Glacier Heart'"}),
        Ritual("VessalinRitual", "vessalinTab", "VessalinScene", {"grid>'Ember Drake'", "grid>'Silvermane'"}),
        Ritual("Dismiss", "dismissTab", "DismissScene", {"grid>'Silvermane'"}, "continueButton"),
        Ritual("Empower", "empowerTab", "EmpowerScene", {"grid>'Ember Drake'", "hpButton"}),
        Ritual("Evolve", "evolveTab", "EvolveScene", {"grid>'Ember Drake'", "grid>'Ember Newt'"}),
        {.name = "BloodTree",
         .arrange =
             [](SweepTest& test) {
                 // All that the evolution needs but its last two nodes.
                 const auto route = fmt::format("/characters/{}/blood-linked/stats/", OwnedId("crimson-fledgling"));
                 // Each id completes the route, as in stats/hp1, which leaves gamble1 and evolve1
                 // for the play to buy.
                 for (const auto* node : {"hp1", "atk1", "def1"})
                     test.AskAsPlayer("POST", route + node);
             },
         .play =
             [](SweepTest& test) {
                 OpenCrypt(test);
                 test.Tap("'Upgrade'");
                 BuyNode(test, "gamble1");
                 // The node is selected again to be taken back, and then bought a second time,
                 // because evolve1 cannot be had without it.
                 test.Tap("'gamble1'");
                 test.Tap("unboostButton");
                 BuyNode(test, "gamble1");
                 BuyNode(test, "evolve1");
                 test.Tap("confirmButton");
                 test.Drive().Settle();
             }},
        {.name = "BloodCrypt",
         .play =
             [](SweepTest& test) {
                 OpenCrypt(test);
                 test.Tap("familiarRow#1>purchaseButton");
                 test.Type("fragmentRow#1>quantityInput", "4");
                 test.Tap("fragmentRow#1>exchangeButton");
                 test.Drive().Settle();
             }},
        {.name = "BazaarOfferCreated",
         .play =
             [](SweepTest& test) {
                 test.OpenFromMenu("bazaarButton", "BazaarScene");
                 test.Tap("offerButton");
                 test.Tap("selectCharacterButton");
                 // The picker serves twice: here for the character that is offered, and below,
                 // through the first term slot, for the one asked in return.
                 PickInBazaar(test, "jade");
                 test.Tap("termSlot#1>selectButton");
                 test.Tap("characterButton");
                 PickInBazaar(test, "moor wolf");
                 test.Tap("createButton");
                 test.Until("mainMenu");
             }},
        {.name = "BazaarOfferAccepted",
         .play =
             [](SweepTest& test) {
                 test.OpenFromMenu("bazaarButton", "BazaarScene");
                 test.Tap("searchButton");
                 test.Tap("nameButton");
                 test.Type("inputField", "Ember Newt");
                 test.Tap("searchButton");
                 // Another player's, which asks for a Moor Wolf and gold, as the account has.
                 test.Tap("offerRow#2>detailsButton");
                 // The offer's term has to be filled with a character of the player's own before
                 // it can be accepted.
                 test.Tap("termSlot#1>selectButton");
                 test.Tap("pickerRow#1");
                 test.Tap("acceptButton");
                 test.Tap("confirmButton");
                 test.Drive().Settle();
             }},
        {.name = "BazaarOfferCancelled",
         .arrange =
             [](SweepTest& test) {
                 // The key tells what the id means: playerCharacter_id is one character that the
                 // account owns, characterData_id any character of a type.
                 const auto character = [](const char* key, const std::string& value) {
                     return nlohmann::json{{"is_offered", false}, {"is_character", true}, {key, value}};
                 };
                 // The lists are made with json::array because nlohmann's braces alone can be read
                 // as an array, an object or a plain copy, depending on what they hold.
                 const nlohmann::json offer{
                     {"offered_entries",
                      nlohmann::json::array({character("playerCharacter_id", OwnedId("jade-tiger"))})},
                     {"requested_entries", nlohmann::json::array({character("characterData_id", "moor-wolf")})}};
                 test.AskAsPlayer("POST", "/bazar/offers", offer.dump());
             },
         .play =
             [](SweepTest& test) {
                 test.OpenFromMenu("bazaarButton", "BazaarScene");
                 test.Tap("myOffersButton");
                 test.Tap("offerRow>cancelButton");
                 test.Drive().Settle();
             }},
        {.name = "PactPull",
         .play =
             [](SweepTest& test) {
                 test.Open("forgePactButton", "PactScene");
                 test.Tap("pactBanner#1");
                 test.Tap("button1");
                 test.Tap("okButton");
             }},
        {.name = "LoginBonus",
         .start = Start::Stopped,
         // The day's first visit home hands over to the login bonus.
         .arrange = [](SweepTest&) { Preferences::SetString(SecureStorage::last_loginDateKey, ""); },
         .play =
             [](SweepTest& test) {
                 // ReachHome would pass the login bonus by, and that is the very screen this
                 // journey plays.
                 test.ReachEndOfStartUp();
                 test.Until("LoginBonusScene");
                 test.Tap("claimButton#1");
                 // Leaving at once could cut the claim short, so the button home waits until the
                 // claim shows as done.
                 test.Until("'Claimed'");
                 test.Open("continueButton", "HomeScene");
             }},
        {.name = "ItemUse",
         // A tonic is offered only to one who lacks energy.
         .arrange = [](SweepTest& test) { Control(test, "set-stat", R"({"name": "ENERGY", "value": 1})"); },
         .play =
             [](SweepTest& test) {
                 test.OpenFromMenu("itemsButton", "ItemScene");
                 test.Tap("'Trail Tonic'>useButton");
                 test.Tap("confirmButton");
                 test.Drive().Settle();
             }},
        {.name = "AllyInvitedAcceptedRemoved",
         .play =
             [](SweepTest& test) {
                 test.OpenFromMenu("allyButton", "AllyScene");
                 test.Tap("searchTab");
                 test.Type("inputField", "iron");
                 test.Tap("searchButton");
                 test.Tap("requestButton");
                 test.Tap("requestsTab");
                 // The first request is Ravenna's, who joins the three allies at the end of the list and is parted with
                 // again.
                 test.Tap("acceptButton#1");
                 test.Tap("allyListTab");
                 test.Tap("removeButton#4");
                 test.Drive().Settle();
             }},
        {.name = "ProfileEdit",
         .play =
             [](SweepTest& test) {
                 test.Open("usernameButton", "ProfileScene");
                 test.Type("introductionText", "Keeper of the hearth");
                 test.Tap("switchButton");
                 test.Drive().Settle();
             }},
    };
    return journeys;
}
} // namespace Vessalin
