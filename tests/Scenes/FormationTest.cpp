/*
 * Plays the formation editor as a player would: choosing brigades, placing characters by picker
 * and by drag, and leaving with or without saving. Edits stay in the editor until the question on
 * the way out is confirmed; only creating a brigade writes at once. The tests therefore count the
 * write requests as well as reading the tiles. SetUp starts at home for each test, and a fault
 * must be added before the step whose request it should hit.
 */
#include "DataManager/SecureStorage.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Support/HomeTest.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
using Texts = std::vector<std::string>;
const std::string Vacant = "Empty slot";

class FormationTest : public HomeTest
{
protected:
    void SetUp() override { StartAtHome(); }

    // The scene opens before its data is there, so this also waits until the auto button can be
    // tapped.
    void Enter()
    {
        OpenFromMenu("bandButton", "FormationScene");
        driver->Until("the editor", [this] { return driver->CanReach("autoButton"); });
    }

    // Waits for the list to close, since an open one would lie over the next tap. The quotes make
    // the driver look for the text instead of an ID.
    void ChooseBrigade(const std::string& option)
    {
        Tap("brigadeDropdown");
        Tap('"' + option + '"');
        UntilGone("option");
    }

    /// Scrolls the picker down as a player would, until the name shows or the list ends.
    bool ScrollPickerTo(const std::string& name)
    {
        // The end is known by a swipe that leaves the same names in view. An empty picker equals
        // the empty start value and ends the loop at once.
        for (Texts before;;)
        {
            const auto shown = driver->TextsOf("pickerItem");
            if (std::ranges::find(shown, name) != shown.end())
                return true;
            if (shown == before)
                return false;
            before = shown;
            driver->Swipe("picker>grid", {0, 500});
            driver->Wait(1);
        }
    }

    // Works only with unsaved edits, because without them no question appears. Confirm saves and
    // leaves, deny leaves without saving, and cancel stays in the editor.
    void Leave(const std::string& answer)
    {
        Tap("backButton");
        Until("\"Save formation changes?\"");
        Tap(answer);
    }

    /// How many likenesses follow the pointer, and how many tiles offer to take the drop.
    Task<std::pair<int, int>> MarksInMidDrag()
    {
        // Start this before the drag: it looks 0.2 seconds later, while the drag is still under
        // way, as the marks are gone after the drop.
        co_await Delay(0.2);
        co_return {driver->Count("dragLikeness"), driver->Count("dropMark")};
    }

    Texts Tiles() { return driver->TextsOf("slotButton"); }
    std::string Picture() { return driver->Find("formationImage").Get<std::string>("source"); }
    // Counts changes and creations alike, sent since the sandbox began counting.
    int Writes() const { return Sent("PUT /formation/*") + Sent("POST /formation/*"); }
};
} // namespace

TEST_F(FormationTest, APlayerBuildsASecondBrigadeAndFindsItAfterARestart)
{
    Enter();
    // Kept to show at the end that the new brigade left the first one untouched.
    const auto vanguard = Tiles();
    ChooseBrigade("+ Add Brigade");
    EXPECT_EQ(TextOf("brigadeNameText"), "New Brigade 2");
    EXPECT_EQ(Picture(), "Formations/Fangs");
    EXPECT_EQ(Tiles(), Texts(10, Vacant));

    Type("brigadeNameText", "  Night Watch ");
    Tap("autoButton");
    EXPECT_EQ(TextOf("brigadeDropdown"), "Night Watch");
    auto expected = Tiles();
    // The two Ember Newts are different characters of one type; a single character cannot stand in
    // two slots.
    EXPECT_EQ(Texts(expected.begin(), expected.begin() + 4),
              (Texts{"Labyrinth Bull", "Glacier Heart", "Ember Newt", "Ember Newt"}));
    Tap("leftButton");
    Tap("\"Valley\"");

    Tap("slotTile#1");
    EXPECT_FALSE(ScrollPickerTo("Ember Drake")) << "it already stands in the brigade";
    Tap("cancelButton");
    Tap("slotTile#1");
    ASSERT_TRUE(ScrollPickerTo("Shrine Fox"));
    Tap("pickerItem>\"Shrine Fox\"");
    // Expected is changed by hand along with each edit, so it foretells the tiles instead of
    // copying them.
    expected[0] = "Shrine Fox";
    Tap("slotTile#2");
    Tap("removeButton");
    expected[1] = Vacant;
    Tap("slotTile#2");
    EXPECT_FALSE(driver->Find("removeButton").IsInteractable()) << "an empty place has nobody to remove";
    Tap("cancelButton");
    const auto marks = MarksInMidDrag();
    driver->Drag("slotTile#4", "slotTile#9");
    // One likeness follows the pointer, and nine of the ten tiles offer a place: all but the one
    // being dragged.
    EXPECT_EQ(Await(marks), std::pair(1, 9));
    // Tiles count from 1 and the vector from 0, so tiles 4 and 9 are entries 3 and 8.
    std::swap(expected[3], expected[8]);
    EXPECT_EQ(Tiles(), expected);
    EXPECT_FALSE(Shows("dropMark"));
    EXPECT_EQ(Writes(), 1) << "nothing but the creation is sent before the save";

    Leave("confirmButton");
    Until("HomeScene");
    // The save adds three writes to the creation's one, after edits to the name, the formation and
    // the places.
    EXPECT_EQ(Writes(), 4);
    EXPECT_EQ(CacheDifference(), "");

    StartAtHome();
    Enter();
    // The editor reopens on the brigade edited last, not on the first.
    EXPECT_EQ(TextOf("brigadeNameText"), "Night Watch");
    EXPECT_EQ(Picture(), "Formations/Valley");
    EXPECT_EQ(Tiles(), expected);
    ChooseBrigade("Vanguard");
    EXPECT_EQ(Tiles(), vanguard);
}

TEST_F(FormationTest, CancellingKeepsTheEditsAndDecliningDropsThem)
{
    Enter();
    const auto before = Tiles();
    Type("brigadeNameText", "Typed and left");
    Leave("cancelButton");
    // This tap works only if cancelling kept the player in the editor.
    Tap("autoButton");
    EXPECT_NE(Tiles(), before);
    Leave("denyButton");
    Until("HomeScene");

    Enter();
    EXPECT_EQ(Tiles(), before);
    EXPECT_EQ(TextOf("brigadeNameText"), "Vanguard");
    // Neither answer may have sent anything.
    EXPECT_EQ(Writes(), 0);
}

TEST_F(FormationTest, LookingAroundIsNoEditAndLeadsBackToTheOpener)
{
    Enter();
    // Saved after entering, so the back button must read the opener when it is tapped.
    SecureStorage::SavePreviousScene("SettingsScene");
    // A blank name is refused and the old one comes back, which leaves nothing to save.
    Type("brigadeNameText", "   ");
    Hold("slotTile#3");
    Until("\"55/170\"");
    Tap("\"OK\"");
    EXPECT_EQ(TextOf("brigadeNameText"), "Vanguard");
    Tap("slotTile#3");
    Tap("cancelButton");
    Tap("\"Wedge\"");
    // A drop outside the tiles moves nobody.
    driver->Drag("slotTile#1", "autoButton");
    // Reaching the scene directly proves that no question was asked.
    Open("backButton", "SettingsScene");
}

TEST_F(FormationTest, AFailedSaveKeepsTheEditsForAnotherTry)
{
    Enter();
    Tap("autoButton");
    Tap("rightButton");
    const auto edited = Tiles();
    // The requests fail one after the other. In the second round the formation goes through and
    // only the assignment fails.
    for (const auto* failing : {"PUT /formation/brigade/*/formation", "POST /formation/brigade/*/assign"})
    {
        sandbox.AddFault({.match = failing, .status = 400, .body = R"({"detail": "Not now"})"});
        Leave("confirmButton");
        EXPECT_EQ(Banner(), "Not now");
        EXPECT_FALSE(LoadingScreen::Instance()->IsShown());
        EXPECT_EQ(Tiles(), edited);
    }
    // The part that succeeded is already stored, while the tiles in the editor wait for the next
    // try.
    EXPECT_EQ(Store().Brigades().begin()->second->formation_id, "valley");

    Leave("confirmButton");
    Until("HomeScene");
    Enter();
    EXPECT_EQ(Tiles(), edited);
}

TEST_F(FormationTest, CreationStopsAtFiveAndAFailedOneChangesNothing)
{
    Enter();
    // The failed creation must leave the selection on Vanguard, and must not use up a number.
    sandbox.AddFault({.match = "POST /formation/brigade/from-formation/*", .status = 500});
    ChooseBrigade("+ Add Brigade");
    EXPECT_EQ(TextOf("brigadeDropdown"), "Vanguard");
    // Four creations on top of Vanguard make five.
    for (int count = 2; count <= 5; ++count)
        ChooseBrigade("+ Add Brigade");
    Tap("brigadeDropdown");
    // At the limit the entry for adding a brigade is no longer offered.
    EXPECT_EQ(driver->TextsOf("option"),
              (Texts{"Vanguard", "New Brigade 2", "New Brigade 3", "New Brigade 4", "New Brigade 5"}));
}

TEST_F(FormationTest, WithoutACatalogueNothingIsEditedOrCreated)
{
    sandbox.AddFault({.match = "GET /formation/", .status = 500});
    Enter();
    EXPECT_TRUE(Tiles().empty());
    Type("brigadeNameText", "Other");
    Tap("autoButton");
    ChooseBrigade("+ Add Brigade");
    EXPECT_EQ(Banner(), "No formations are available.");
    // Typing and auto changed nothing without slots, so the player leaves unasked.
    GoHome();
    EXPECT_EQ(Writes(), 0);
}

TEST_F(FormationTest, AFirstBrigadeCanBeAddedAndEdited)
{
    // Empties the local store after the start, which leaves the editor with no brigade to select.
    // The taps that follow must pass without effect.
    Store().RemoveBrigade(Store().Brigades().begin()->first);
    Enter();
    Type("brigadeNameText", "Nobody");
    Tap("autoButton");
    Tap("rightButton");
    EXPECT_TRUE(Tiles().empty());
    ChooseBrigade("+ Add Brigade");
    Tap("leftButton");
    EXPECT_EQ(TextOf("brigadeNameText"), "New Brigade 1");
    // The step that did nothing before now changes the picture, so the new brigade can be edited.
    EXPECT_EQ(Picture(), "Formations/Stair");
}
} // namespace Vessalin
