/*
 * Covers the profile scene as seen by its owner, by an ally and by a stranger. The id of the
 * profile to show is handed over through storage, and accounts are looked up by name on the
 * backend. The longest test changes a guest's profile, registers the guest and then views the
 * result from a second device; the others cover friendly battles, the carousel and profiles that
 * are odd or absent.
 */
#include "DataManager/SecureStorage.h"
#include "Support/HomeTest.h"

namespace Vessalin
{
class ProfileTest : public HomeTest
{
protected:
    void Visit(const std::string& id)
    {
        // The scene is given no id when it loads, so the id has to be stored first.
        SecureStorage::SaveSelectedProfileID(id);
        driver->LoadScene("ProfileScene");
    }

    std::string AccountOf(const std::string& name)
    {
        // Takes the first match, so the name has to be distinct enough to put the wanted account
        // there.
        return AskAsPlayer("GET", "/social/users/search?query=" + name).Elements().at(0)["user_id"].AsString();
    }

    std::string LastUpdate() { return sandbox.Requests("PUT /profile/me").back().body; }
    Sprite ShownPicture() { return driver->Find("profileImage").Get<Sprite>("sprite"); }
};

TEST_F(ProfileTest, AFriendlyBattleReturnsToTheAllyAndThenHome)
{
    StartAtHome();
    OpenFromMenu("allyButton", "AllyScene");
    Open("profileButton#1", "ProfileScene");
    EXPECT_EQ(TextOf("usernameText"), "Thornwick");
    for (const char* hidden : {"requestButton", "upgradeButton", "brigadeDropdown", "profilePictureButton"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
    EXPECT_FALSE(driver->Find("introductionText").IsInteractable());

    Open("battleButton", "BattleScene");
    // Starting the battle leads straight back to the profile, and exactly one replay was requested
    // on the way.
    Open("startButton", "ProfileScene");
    EXPECT_EQ(Sent("POST /battles/*/replay"), 1);
    EXPECT_EQ(TextOf("usernameText"), "Thornwick");
    GoHome();
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(ProfileTest, AGuestsChangesAreSeenByAnotherAccount)
{
    const std::string words = "<b>Bold</b> & <img src='x'>";
    StartAtHome();
    const auto brigade = AskAsPlayer("POST", "/formation/brigade/from-formation/line", R"({"name": "Rearguard"})");
    const auto member = Store().Characters().Values().at(1);
    AskAsPlayer("POST", "/formation/brigade/" + brigade["id"].AsString() + "/assign",
                R"([{"slot_id": "line-front-3", "playerCharacter_id": ")" + member->id + R"("}])");
    // The brigade was made by requests that bypass the store, so the game starts again to load it.
    StartAtHome();
    Open("usernameButton", "ProfileScene");
    // The player's own profile needs no request of its own.
    EXPECT_EQ(Sent("GET /profile/*"), 0);

    const auto oldPicture = ShownPicture();
    Tap("profilePictureButton");
    Tap("picturePicker>cancelButton");
    // Enters the text and leaves it unchanged by opening the picker. Neither this nor the
    // cancelled picker may send an update.
    Tap("introductionText");
    Tap("profilePictureButton");
    EXPECT_EQ(Sent("PUT /profile/me"), 0);
    Tap("'Ember Drake'");
    const auto picture = ShownPicture().Name();
    EXPECT_NE(picture, oldPicture.Name());

    Type("introductionText", words);
    // Leaving the field by tapping elsewhere sends the text. The body holds the introduction
    // alone, with its markup unaltered.
    Tap("switchButton");
    EXPECT_EQ(LastUpdate(), R"({"introduction":")" + words + R"("})");

    Tap("brigadeDropdown");
    Tap("option#2");
    UntilGone("option");
    // The new brigade has a single member, so the carousel holds one card and the attack shown
    // must be that member's.
    EXPECT_EQ(driver->Count("carouselItem"), 1);
    EXPECT_EQ(TextOf("atkText"), std::to_string(member->Stats().ATK));
    EXPECT_FALSE(Shows("profileBrigadeView"));

    Tap("upgradeButton");
    Type("usernameInput", "<i>Wren");
    Type("emailInput", "wren@example.org");
    Type("passwordInput", "secret");
    Type("confirmPasswordInput", "secret");
    Tap("registerButton");
    EXPECT_EQ(TextOf("usernameText"), "<i>Wren");
    EXPECT_FALSE(Shows("upgradeButton"));
    EXPECT_EQ(CacheDifference(), "");

    SwitchDevice("second");
    StartAtHome();
    // The lower-case search finds "<i>Wren", whose tag is then shown as plain characters instead
    // of turning the name italic.
    Visit(AccountOf("wren"));
    EXPECT_EQ(TextOf("usernameText"), "<i>Wren");
    EXPECT_EQ(TextOf("introductionText"), words);
    // Compares what follows the last slash. Without a slash rfind yields npos, and npos + 1 wraps
    // to 0, so the whole name is taken.
    EXPECT_EQ(ShownPicture().Name().substr(ShownPicture().Name().rfind('/') + 1),
              picture.substr(picture.rfind('/') + 1));
    Tap("switchButton");
    EXPECT_EQ(driver->Count("carouselItem"), 1);
    EXPECT_FALSE(Shows("battleButton"));
    Tap("requestButton");
    EXPECT_EQ(Banner(), "Request sent.");
}

TEST_F(ProfileTest, TheStatsFollowTheCarouselAndItsTiles)
{
    StartAtHome();
    Open("usernameButton", "ProfileScene");
    // Counts assignments from 0, while the driver counts widgets from 1: carouselItem#3 belongs to
    // index 2.
    const auto attackOf = [](std::size_t index) {
        const auto& assignments = Store().GetBrigade(Store().Profile()->brigade_id)->assignments;
        return std::to_string(Store().GetCharacter(assignments.at(index).playerCharacter_id)->Stats().ATK);
    };
    Tap("switchButton");
    EXPECT_EQ(TextOf("atkText"), attackOf(0));
    // Five seconds are enough for the carousel to move on by one card, and too short for a second
    // step.
    driver->Wait(5);
    EXPECT_EQ(TextOf("atkText"), attackOf(1));
    driver->Tap("carouselItem#3");
    EXPECT_EQ(TextOf("atkText"), attackOf(2));
}

TEST_F(ProfileTest, OddProfilesShowNothingOfTheViewersAndKeepTheWayOut)
{
    StartAtHome();
    // An empty id and an unknown one are told apart by their banners, and the way home stays open
    // after both.
    Visit("");
    EXPECT_EQ(Banner(), "No profile selected.");
    Visit("nobody");
    EXPECT_EQ(Banner(), "Profile not found.");
    GoHome();

    sandbox.AddFault({.match = "GET /profile/*",
                      .status = 200,
                      .body = R"({"id": "p", "username": "Bare", "brigade_id": null, "introduction": null})"});
    Visit("bare");
    EXPECT_TRUE(Shows("noBrigadeText"));
    Tap("switchButton");
    EXPECT_EQ(driver->Count("carouselItem"), 0);

    Visit(Store().User()->id);
    // The fault is added once the profile is on screen, so it strikes the update; the text then
    // falls back to the empty one from before.
    sandbox.AddFault({.match = "PUT /profile/me", .status = 500});
    Type("introductionText", "Lost words");
    Tap("switchButton");
    EXPECT_EQ(Sent("PUT /profile/me"), 1);
    EXPECT_EQ(TextOf("introductionText"), "");

    Visit(AccountOf("Mirelle"));
    // Empties the viewer's own brigades, without which a battle cannot begin.
    Store().ForgetBrigades();
    Tap("battleButton");
    EXPECT_EQ(Banner(), "No brigade available.");
}
} // namespace Vessalin
