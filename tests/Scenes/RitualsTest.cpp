/*
 * Plays the ritual scenes through the UI: raising skills, learning one, empowering, evolving and
 * dismissing. A test enters a scene by its tab, taps tiles to choose a spawn and seeds, confirms
 * in the dialog and closes the popups; Finish then checks that the selection is gone and that the
 * store agrees with the backend. Other tests refuse, delay or rewrite the backend's answer, or
 * choose characters that are locked, campaigning or blood-linked. Tiles are looked up by name
 * through Tile, which may scroll the grid to find them.
 */
#include "DataManager/SecureStorage.h"
#include "DataManager/StaticDataManager.h"
#include "Engine/Strings.h"
#include "Support/HomeTest.h"

namespace Vessalin
{
namespace
{
using Texts = std::vector<std::string>;

class RitualsTest : public HomeTest
{
protected:
    void SetUp() override { StartAtHome(); }

    /// From home or from another ritual.
    void Enter(const std::string& tab, const std::string& scene)
    {
        // The tabs exist within the ritual scenes, so from home the Vessalin scene is opened
        // first.
        if (Scenes::CurrentName() == "HomeScene")
            Open("vessalinButton", "VessalinScene");
        Open(tab, scene);
        // Gives the grid time to fill before a test looks for tiles.
        driver->Wait(0.2);
    }

    /// Scrolls the grid from its top until it holds a tile of that name, and yields the target.
    std::string Tile(const std::string& name)
    {
        const auto target = "grid>'" + name + "'";
        const auto grid = driver->Find("grid").As<ScrollView>();
        // Steps of half a view keep a row from being skipped between two looks. A tile already in
        // sight leaves the grid where it is. If none turns up, the loop ends at the bottom and the
        // target is returned anyway, so that Shows can report its absence.
        for (float top = 0; !Shows(target) && top < grid.ContentSize().y; top += grid.Size().y / 2)
        {
            grid.SetScrollOffset({0, top});
            driver->Wait(0.1);
        }
        return target;
    }

    bool IsDimmed(const std::string& name) { return Shows(Tile(name) + ">interactableOverlay"); }
    bool CanGoOn() { return driver->Find("okButton").IsInteractable(); }

    void Confirm()
    {
        Tap("okButton");
        Tap("ritualDialog>confirmButton");
    }

    /// Closes the last popup, and expects the scene to start afresh from a store that agrees with the backend.
    void Finish(const std::string& button = "characterCard>okButton")
    {
        Tap(button);
        driver->Wait(0.2);
        // A fresh scene has nothing selected, so it cannot be confirmed.
        EXPECT_FALSE(CanGoOn());
        EXPECT_EQ(TextOf("gold>valueText"), std::to_string(Store().GetGold()));
        EXPECT_EQ(CacheDifference(), "");
    }

    /// The first of that type, or null.
    static Ptr<PlayerCharacter> Owned(const std::string& name)
    {
        for (const auto& [id, character] : Store().Characters())
            if (character->character_data_id == StaticDataManager::Instance()->GetCharacter(name)->id)
                return character;
        return nullptr;
    }

    void Control(const std::string& route, const std::string& body)
    {
        AskAsPlayer("POST", "/control/" + route, body);
        // The control request changes the backend behind the store's back, so the store has to
        // fetch everything again before a test relies on it.
        Await(Store().SyncFromServer());
    }

    void ToggleLock(const std::string& name)
    {
        // Holding a tile opens the character's card, where the lock is switched; the card has to
        // be closed again to uncover the grid.
        Hold(Tile(name));
        Tap("lockCharacterButton");
        Tap("characterCard>okButton");
    }
};
} // namespace

TEST_F(RitualsTest, TheVessalinRitualRaisesSkills)
{
    // The ids are noted now because both familiars are gone from the store after the ritual.
    const auto seedIds = Texts{Owned("Silvermane")->id, Owned("Cliff Harpy")->id};
    Enter("vessalinTab", "VessalinScene");
    Tap(Tile("Aldren the Oathbound"));
    EXPECT_FALSE(CanGoOn());
    // Tapping the chosen spawn's view takes it back, so Ember Drake can become the spawn instead.
    Tap("spawnView");
    Tap(Tile("Ember Drake"));
    EXPECT_TRUE(IsDimmed("Aldren the Oathbound"));
    // Aldren is dimmed and adds nothing, the second tap on Tower Magus takes it back, and the
    // carousel then removes Jade Tiger. Silvermane and Cliff Harpy remain, in that order, at 600
    // gold.
    for (const char* name :
         {"Aldren the Oathbound", "Silvermane", "Jade Tiger", "Tower Magus", "Cliff Harpy", "Tower Magus"})
        Tap(Tile(name));
    Tap("carousel>'Jade Tiger'");
    // The one upgraded and the ones consumed tell themselves apart.
    EXPECT_FALSE(IsDimmed("Ember Drake"));
    EXPECT_TRUE(Shows(Tile("Ember Drake") + ">upgradedMark"));
    EXPECT_FALSE(Shows(Tile("Ember Drake") + ">chosenMark"));
    EXPECT_TRUE(Shows(Tile("Silvermane") + ">chosenMark"));
    EXPECT_FALSE(Shows(Tile("Silvermane") + ">upgradedMark"));
    EXPECT_EQ(TextOf("experience>valueText"), "1090");
    EXPECT_EQ(TextOf("cost>valueText"), "600");

    Confirm();
    // The seed ids close the body in the order in which they were chosen.
    EXPECT_TRUE(sandbox.Requests("POST /skills/enhance").at(0).body.ends_with(ToJson(seedIds) + "}"));
    // The left figure counts up from the old level to the new one while the right one stands
    // still.
    for (const char* step : {"Lv 1 → Lv 7", "Lv 4 → Lv 7", "Lv 7 → Lv 7"})
        Until(fmt::format("skillRow#2>'{}'", step));
    Until("characterCard");
    EXPECT_EQ(TextOf("skillLevelText"), "Lv 7");
    Finish();
    EXPECT_EQ(Store().GetGold(), 999400);
    EXPECT_FALSE(Owned("Silvermane"));
}

TEST_F(RitualsTest, AResultEndsAfterTwentySecondsAtTheLatest)
{
    Enter("vessalinTab", "VessalinScene");
    Tap(Tile("Ember Drake"));
    Tap(Tile("Silvermane"));
    // Puts 999 in front of the digits of each level, so 7 becomes 9997 and counting up to it would
    // take far too long.
    sandbox.AddFault({.match = "POST /skills/enhance", .rewrite = [](std::string body) {
                          return Strings::Replace(std::move(body), R"("level":)", R"("level":999)");
                      }});
    Confirm();
    // At 19 seconds the popup is still there; at 20.5 the limit has passed and the card has taken
    // its place.
    driver->Wait(19);
    EXPECT_TRUE(Shows("resultModal"));
    driver->Wait(1.5);
    EXPECT_TRUE(Shows("characterCard"));
}

TEST_F(RitualsTest, TheHeroLearnsASkillAndForgetsAnother)
{
    // Jade Tiger is one level short of 99. The three below have the level and are still unfit, so
    // the grid offers just two familiars.
    Control("grant-characters", R"({"type": "Jade Tiger", "level": 98})");
    for (const char* unfit : {"Ember Drake", "Crimson Courtier", "Knight Paramount"})
        Control("grant-characters", fmt::format(R"({{"type": "{}", "level": 99}})", unfit));
    Enter("addSkillsTab", "AddSkillsScene");
    EXPECT_EQ(driver->TextsOf("tile"), (Texts{"Labyrinth Bull", "Glacier Heart"}));

    // The first tap chooses, the second takes the choice back, and the third chooses again. The
    // Labyrinth Bull then replaces Glacier Heart, as a single seed is allowed.
    Tap(Tile("Glacier Heart"));
    Tap(Tile("Glacier Heart"));
    EXPECT_EQ(TextOf("descriptionText"), "Select familiar with the skill you want to add.");
    Tap(Tile("Glacier Heart"));
    Tap(Tile("Labyrinth Bull"));
    EXPECT_EQ(TextOf("newSkill"), "Earthshaker");
    // Marks the hero's present skill as the one to forget, which adds the second line to the
    // question.
    Tap("heroSkill");
    Tap("okButton");
    EXPECT_EQ(TextOf("ritualDialog>messageText"), "Do you want to add this skill?\nAnd forget the old one?");
    EXPECT_TRUE(Shows("ritualDialog>\"100'000\""));
    Tap("ritualDialog>confirmButton");
    Finish();
    EXPECT_EQ(driver->TextsOf("heroSkill"), Texts{"Earthshaker"});
    EXPECT_EQ(driver->TextsOf("tile"), Texts{"Glacier Heart"});
    EXPECT_EQ(Store().GetGold(), 900000);
}

TEST_F(RitualsTest, DismissingPaysAlsoAPlayerWithoutAGoldStack)
{
    Control("set-item", R"({"type": "Gold", "count": 0})");
    // A count of 0 is not enough for this case: the stack itself is removed from the store, so the
    // payment has to bring a new one.
    Store().RemoveItem(Store().GetItemByDataId(UserDataManager::GOLD_ITEM_DATA_ID)->id);
    OpenFromMenu("dismissButton", "DismissScene");
    driver->Wait(0.2);
    for (const char* name : {"Silvermane", "Jade Tiger", "Cliff Harpy"})
        Tap(Tile(name));
    // Tapping a slot takes its familiar out, here Jade Tiger, and the later ones move up.
    Tap("seedSlot#2");
    EXPECT_EQ(driver->TextsOf("seedSlot"), (Texts{"Silvermane", "Cliff Harpy"}));
    EXPECT_EQ(TextOf("worth>valueText"), "2600");

    Confirm();
    EXPECT_EQ(TextOf("resultModal>goldText"), "2600");
    Finish("continueButton");
    EXPECT_EQ(Store().GetGold(), 2600);
}

TEST_F(RitualsTest, CrystalsEmpowerACharacter)
{
    // Two crystals allow two taps on the attack button, which is then disabled although the limit
    // of ten is far off.
    Control("set-item", R"({"type": "Crystal of Might", "count": 2})");
    Enter("empowerTab", "EmpowerScene");
    Tap(Tile("Silvermane"));
    for (const char* button : {"atkButton", "wisButton", "atkButton", "hpButton"})
        Tap(button);
    EXPECT_FALSE(driver->Find("atkButton").IsInteractable());
    EXPECT_EQ(TextOf("atkButton>appliedText"), " +2");
    // Tapping a crystal in the carousel puts it back, and its count returns to 50.
    Tap("carousel>'Crystal of Insight'");
    EXPECT_EQ(TextOf("wisButton>countText"), "50");

    Confirm();
    Until("characterCard");
    EXPECT_EQ(TextOf("atkPlusText"), "+40");
    Finish();

    Tap(Tile("Silvermane"));
    // The plain figure counts crystals already applied, while " +2" above stood for those merely
    // selected.
    EXPECT_EQ(TextOf("atkButton>appliedText"), "2");
    // One health crystal is applied already, so nine of the ten taps fit under the limit and the
    // tenth brings the banner.
    for (int taps = 0; taps < 10; ++taps)
        Tap("hpButton");
    EXPECT_EQ(TextOf("hpButton>appliedText"), " +9");
    EXPECT_EQ(Banner(), "You cannot apply more than 10 crystals of this type.");
}

TEST_F(RitualsTest, AnEvolvedCharacterKeepsItsLockCampaignAndBrigade)
{
    const auto id = Owned("Ember Drake")->id;
    Store().SetCharacterLocked(id, true);
    Store().SetCharacterInCampaign(id, true);
    Enter("evolveTab", "EvolveScene");
    EXPECT_FALSE(Shows("grid>'Jade Tiger'"));
    // A locked spawn's own tile still starts the choice again.
    Tap(Tile("Ember Drake"));
    Tap(Tile("Ember Drake"));
    EXPECT_EQ(TextOf("descriptionText"), "Choose who shall evolve.");
    Tap(Tile("Ember Drake"));
    // Once the spawn is chosen, the grid narrows to it and the four familiars that can serve as
    // its seed.
    EXPECT_EQ(driver->TextsOf("tile"),
              (Texts{"Ember Drake", "Ember Newt", "Ember Newt", "Ember Newt", "Ember Wyvern"}));
    Tap(Tile("Ember Newt"));
    EXPECT_EQ(TextOf("cost>valueText"), "8000");

    Confirm();
    EXPECT_TRUE(Shows("bigBonus"));
    // By now the store holds the evolved character, so these are the figures the popup has to
    // count up to. Dividing by 10.0 keeps the fraction that the rounding needs; an integer
    // division would drop it first.
    const int health = Store().GetCharacter(id)->Stats().HP;
    Until(fmt::format("statRow#1>'{}'", health));
    Until(fmt::format("statRow#1>'+{}'", RoundHalfEven(health / 10.0)));
    Until("characterCard");
    EXPECT_EQ(TextOf("characterNameText"), "Ember Sovereign");
    Finish();
    EXPECT_TRUE(Store().IsCharacterLocked(id) && Store().IsCharacterInCampaign(id));
}

TEST_F(RitualsTest, AHeroThatEvolvesUnderANewIdIsMarkedAgain)
{
    // The sandbox has no hero that evolves.
    const std::string name = "Aldren the Oathbound";
    std::const_pointer_cast<CharacterData>(StaticDataManager::Instance()->GetCharacter(name))->evolution_max_stage = 2;
    Control("grant-characters", fmt::format(R"({{"type": "{}"}})", name));
    auto reborn = *Owned(name);
    // Gives the copy its new id and keeps the old one, so the prepared answer returns the same
    // hero under another id.
    const auto oldId = std::exchange(reborn.id, "reborn");
    sandbox.AddFault({.match = "POST /characters/evolve/*", .status = 200, .body = ToJson(reborn)});

    Enter("evolveTab", "EvolveScene");
    Tap(Tile(name));
    // Both heroes bear the same name, so the seed is picked by its place in the grid.
    Tap("tile#2");
    Confirm();
    EXPECT_TRUE(Shows("smallBonus"));
    EXPECT_FALSE(Store().GetCharacter(oldId));
    // The saved hero id has to follow the change, or it would point to a character that is gone.
    EXPECT_EQ(SecureStorage::LoadHeroID(), "reborn");
}

TEST_F(RitualsTest, ARefusedRequestChangesNothingAndKeepsTheSelection)
{
    struct Case
    {
        std::string tab, scene;
        Texts tiles;
        std::string banner;
    };
    // One snapshot serves all five cases, because none of them may change the store.
    const auto before = ToJson(Store().ToBundle());
    // Empowering and adding skills show the backend's own "No."; the other three show a fixed
    // text.
    for (const auto& [tab, scene, tiles, banner] : std::vector<Case>{
             {"vessalinTab", "VessalinScene", {"Ember Drake", "Silvermane"}, "Enhance failed. Please try again."},
             {"evolveTab", "EvolveScene", {"Ember Drake", "Ember Newt"}, "Evolve failed. Please try again."},
             {"empowerTab", "EmpowerScene", {"Ember Drake"}, "No."},
             {"addSkillsTab", "AddSkillsScene", {"Glacier Heart"}, "No."},
             {"dismissTab", "DismissScene", {"Silvermane"}, "Dismiss failed. Please try again."}})
    {
        SCOPED_TRACE(scene);
        Enter(tab, scene);
        for (const auto& name : tiles)
            Tap(Tile(name));
        // The empower scene also needs a crystal before it can be confirmed; the other scenes lack
        // this button.
        if (Shows("hpButton"))
            Tap("hpButton");
        sandbox.AddFault({.match = "POST /*", .status = 400, .body = R"({"detail": "No."})"});
        Confirm();
        EXPECT_EQ(Banner(), banner);
        EXPECT_TRUE(CanGoOn() && driver->CanReach("okButton"));
        EXPECT_EQ(ToJson(Store().ToBundle()), before);
    }
}

TEST_F(RitualsTest, ARitualIsSentOnceAndReachesTheStoreAfterThePlayerHasLeft)
{
    Enter("vessalinTab", "VessalinScene");
    Tap(Tile("Ember Drake"));
    Tap(Tile("Silvermane"));
    sandbox.AddFault({.match = "POST /skills/enhance", .hold = true});
    Confirm();
    // While the request is pending the button cannot be reached, which keeps the ritual from being
    // sent twice.
    EXPECT_FALSE(driver->CanReach("okButton"));
    driver->LoadScene("CollectionScene");
    sandbox.ReleaseHeld();
    driver->Until("the patch", [] { return !Owned("Silvermane"); });
    // Leaves time for a popup or scene change that the late answer might still cause in the new
    // scene.
    driver->Wait(1);
    EXPECT_EQ(CacheDifference(), "");
    EXPECT_EQ(Scenes::CurrentName(), "CollectionScene");
    EXPECT_TRUE(driver->CanReach("backButton"));
}

TEST_F(RitualsTest, LockedAndCampaigningFamiliarsAreNeverConsumed)
{
    for (const char* name : {"Ember Wyvern", "Labyrinth Bull"})
        Store().SetCharacterInCampaign(Owned(name)->id, true);
    struct Case
    {
        std::string tab, scene, spawn, seed, campaigner;
    };
    // An empty spawn stands for a scene that needs none chosen, an empty campaigner for one
    // without such a tile to try.
    for (const auto& [tab, scene, spawn, seed, campaigner] :
         std::vector<Case>{{"vessalinTab", "VessalinScene", "Ember Drake", "Silvermane", "Ember Wyvern"},
                           {"evolveTab", "EvolveScene", "Ember Drake", "Ember Newt", "Ember Wyvern"},
                           {"addSkillsTab", "AddSkillsScene", "", "Glacier Heart", "Labyrinth Bull"},
                           {"dismissTab", "DismissScene", "", "Silvermane", ""}})
    {
        SCOPED_TRACE(scene);
        Enter(tab, scene);
        if (!spawn.empty())
            Tap(Tile(spawn));
        Tap(Tile(seed));
        EXPECT_TRUE(CanGoOn());

        // Locking a chosen seed takes it out of the selection. Neither another tap on it nor the
        // campaigner can fill the gap, so confirming stays impossible until the end of the round.
        ToggleLock(seed);
        EXPECT_TRUE(IsDimmed(seed));
        Tap(Tile(seed));
        if (!campaigner.empty())
            Tap(Tile(campaigner));
        EXPECT_FALSE(CanGoOn());
        ToggleLock(seed);
        EXPECT_FALSE(IsDimmed(seed));
    }
    // The last scene entered is the dismissal, where the campaigning familiar and the hero have no
    // tile at all, not even a dimmed one.
    EXPECT_FALSE(Shows(Tile("Ember Wyvern")));
    EXPECT_FALSE(Shows(Tile("Aldren the Oathbound")));
}

TEST_F(RitualsTest, BloodLinkedFamiliarsAreRefusedWithTheReason)
{
    struct Case
    {
        std::string tab, scene, spawn, ending;
    };
    // Without a spawn the fledgling is tapped as the character to improve; after Ember Drake it is
    // tapped as a seed, which gives another reason.
    for (const auto& [tab, scene, spawn, ending] :
         std::vector<Case>{{"vessalinTab", "VessalinScene", "", "use the Vessalin ritual."},
                           {"vessalinTab", "VessalinScene", "Ember Drake", "be consumed as a Vessalin ritual seed."},
                           {"evolveTab", "EvolveScene", "", "use regular evolution."},
                           {"empowerTab", "EmpowerScene", "", "be empowered with crystals."},
                           {"dismissTab", "DismissScene", "", "be dismissed."}})
    {
        Enter(tab, scene);
        if (!spawn.empty())
            Tap(Tile(spawn));
        EXPECT_TRUE(IsDimmed("Crimson Fledgling"));
        Tap(Tile("Crimson Fledgling"));
        EXPECT_EQ(Banner(), "Crimson Fledgling is a Blood-linked Familiar and cannot " + ending);
        EXPECT_FALSE(Shows("stageHolder>'Crimson Fledgling'"));
        // The banner must be gone before the next round, which would otherwise read this one's
        // text.
        UntilGone("'* is a Blood-linked*'");
    }
}

TEST_F(RitualsTest, ALargeRosterHasTilesOnlyForWhatIsInSight)
{
    Control("grant-characters", R"({"count": 300})");
    Enter("dismissTab", "DismissScene");
    const auto first = TextOf("tile#1");
    Tap("tile#1");
    for (int swipes = 0; swipes < 3; ++swipes)
    {
        driver->Swipe("grid", {0, 350});
        driver->Wait(1);
        // The chosen tile has scrolled away, and the cells now in sight must not carry its frame
        // over.
        EXPECT_FALSE(Shows("grid>frame"));
    }
    EXPECT_LE(driver->Find("grid>cellParent").Children().size(), 20U);
    // Scrolling back brings the frame back: the choice belongs to the character and not to the
    // cell that showed it.
    EXPECT_TRUE(Shows(Tile(first) + ">frame"));

    Tap("sortDropdown");
    Tap("'Highest level first'");
    driver->Wait(0.2);
    EXPECT_TRUE(Shows("tile#1>'LV99'"));
}
} // namespace Vessalin
