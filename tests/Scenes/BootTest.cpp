/*
 * Runs whole starts of the client against a sandbox backend, from the connection check through
 * static data, media, sync, notifications and heroes to the next scene. GameBootstrapper leads the
 * steps, while the tests add faults and then read the banner, the files on disk, the store and the
 * requests counted over all launches of a test. Other tests sign in, register, upgrade, log out or
 * delete an account and look for what must stay on the device and what must go. The last two start
 * on the system's keyring and expect opposite outcomes.
 */
#include "API/AuthService.h"
#include "DataManager/CollectionManager.h"
#include "DataManager/HeroManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/StaticDataManager.h"
#include "Engine/Clock.h"
#include "Engine/Scenes.h"
#include "GameBootstrapper.h"
#include "Platform/CredentialStore.h"
#include "Platform/Files.h"
#include "Support/PlayerTest.h"
#include "sandbox/Archives.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using Sandbox::Fault;
using Sandbox::MakeZip;
using testing::ElementsAre;

class BootTest : public PlayerTest
{
protected:
    // An empty owner for a test's subscription, as Subscribe takes one beside the callback.
    struct Listener : LifetimeOwner
    {
    };

    BootTest() : PlayerTest(Sandbox::Options{}) {}

    // Launches and waits for a start that fails, so the fault must be in place first. Banner and
    // status line must carry the same message, which is returned.
    std::string BootFailure()
    {
        Launch();
        Until("restartHint");
        EXPECT_EQ(Banner(), TextOf("statusText"));
        return Banner();
    }

    // Leaves a guest with a chosen hero that is locked. Later tests look for that lock to tell
    // whether the device's data was kept or cleared.
    void BootWithHero()
    {
        Boot();
        ASSERT_TRUE(Await(HeroManager::Instance()->ChooseHero(HeroManager::Instance()->Heroes().at(0).id)));
        Store().SetCharacterLocked(SecureStorage::LoadHeroID(), true);
    }

    // Drops the tokens but no other data, so the device is a used one without a session and the
    // start stops at the welcome panel.
    void LoseSession()
    {
        SecureStorage::ClearTokens();
        Launch();
        Until("welcomePanel");
    }

    // Fills the same fields for registering and for upgrading a guest. The first password is
    // fixed, so any other text in repeated makes the two differ.
    void FillForm(const std::string& name, const std::string& repeated)
    {
        Type("usernameInput", name);
        Type("emailInput", name + "@game.example");
        Type("firstNameInput", "Ida");
        Type("lastNameInput", "Thorn");
        Type("passwordInput", "open-sesame");
        Type("confirmPasswordInput", repeated);
        Tap("registerButton");
    }

    // Looks on disk, in the store and in the collection, since an entry left in one of them is
    // enough to fail. Read heroId before the sign-out or deletion, because the stored id may be
    // gone afterwards.
    void ExpectNothingOf(const std::string& heroId)
    {
        EXPECT_FALSE(StoredOnDisk(heroId));
        EXPECT_FALSE(Store().GetCharacter(heroId) || Store().IsCharacterLocked(heroId));
        EXPECT_TRUE(CollectionManager::Instance()->GetAllCharacters().empty());
    }
};

TEST_F(BootTest, AFreshInstallSignsInAsAGuestAndARelaunchDownloadsNothing)
{
    // Holding the first request keeps the start from running on before the listener is in place.
    sandbox.AddFault({.match = "GET /ping", .hold = true});
    Launch();
    driver->Settle();
    Listener listener;
    std::vector<std::string> shown;
    GameBootstrapper::Instance()->OnProgressChanged.Subscribe(&listener, [&] {
        const auto line = GameBootstrapper::Instance()->StatusMessage() + " " +
                          std::to_string(RoundHalfEven(GameBootstrapper::Instance()->Progress() * 100));
        // Ten characters tell the steps apart, "Loading st" from "Loading me", but not the
        // percentages of one download, so a run of "Downloadin" lines is kept once.
        if (shown.empty() || shown.back().substr(0, 10) != line.substr(0, 10))
            shown.push_back(line);
    });
    sandbox.ReleaseHeld();
    Until("IntroScene");
    EXPECT_THAT(shown, ElementsAre("Checking account... 0", "Loading static data... 10", "Loading media... 30",
                                   "Downloading media... 0% 30", "Syncing user... 70", "Setting up notifications... 90",
                                   "Loading heroes... 90", "Ready 100"));
    EXPECT_TRUE(AuthService::Instance()->IsGuest());
    EXPECT_EQ(CacheDifference(), "");

    Await(HeroManager::Instance()->ChooseHero(HeroManager::Instance()->Heroes().at(0).id));
    Boot();
    EXPECT_NE(Scenes::CurrentName(), "IntroScene");
    EXPECT_FALSE(SecureStorage::LoadFirstLaunch());
    // Counted over both starts: the guest login and the downloads belong to the first, the token
    // refresh to the second.
    for (const auto* once : {"POST /auth/guest-login", "POST /auth/refresh", "GET /data/bundle", "GET /media/bundle"})
        EXPECT_EQ(Sent(once), 1) << once;
}

TEST_F(BootTest, AFailedStepShowsOnBannerAndStatusLine)
{
    // The order matters: the media version case gets through the tables and stores them, after
    // which a start no longer asks for the data bundle, so the bundle case must come before it.
    const std::vector<std::pair<Fault, std::string>> cases{
        {{.match = "GET /ping", .drop = true, .times = Fault::Always}, "Unknown error"},
        {{.match = "GET /ping", .body = "{}"}, "API not reachable"},
        {{.match = "GET /data/version", .status = 500}, "Failed to fetch static data version"},
        {{.match = "GET /data/bundle", .status = 500}, "Failed to download static data bundle"},
        {{.match = "GET /media/version", .status = 500}, "Failed to fetch media version"},
        {{.match = "GET /media/bundle", .status = 503}, "API Error 503"},
    };
    for (const auto& [fault, message] : cases)
    {
        sandbox.AddFault(fault);
        EXPECT_EQ(BootFailure(), message);
        // Removes the lasting ping fault, which would otherwise fail the next cases at their first
        // step.
        sandbox.ClearFaults();
    }
    Tap("retryButton");
    driver->Until("start-up to end", [] { return GameBootstrapper::Instance()->IsReady(); }, 10);
    EXPECT_FALSE(Shows("restartHint"));
}

TEST_F(BootTest, TheStepsAskTheBackendTogetherAndTakeTheirAnswersInTurn)
{
    Boot();
    const auto horns = [] {
        const auto horn = Store().GetItemByDataId("war-horn");
        return horn ? horn->count : 0;
    };
    const int hornsBefore = horns();
    const auto cache = Files::Read(Files::DataPath("user_cache.json"));
    AskAsPlayer("POST", "/control/set-item", R"({"type":"War Horn","count":4})");

    // The media's version and the player's copy are answered while the tables' version is held back.
    sandbox.AddFault({.match = "GET /data/version", .status = 500, .hold = true});
    Launch();
    // One request held, no other work outside, and a second sync sent after the first start's: so
    // the media version and the player's copy have been answered.
    driver->Until("the other answers", [&] {
        return sandbox.HeldCount() == 1 && Clock::Current().OutsideWorkCount() == 1 && Sent("GET /data/sync") == 2;
    });
    EXPECT_EQ(Sent("GET /media/version"), 2);
    EXPECT_EQ(GameBootstrapper::Instance()->CurrentStep(), BootstrapStep::StaticData);
    EXPECT_EQ(horns(), hornsBefore);

    // A start that fails at the tables takes nothing of the player's copy that came meanwhile.
    sandbox.ReleaseHeld();
    Until("restartHint");
    EXPECT_EQ(Banner(), "Failed to fetch static data version");
    EXPECT_EQ(horns(), hornsBefore);
    // The cache file too must be the old one, or a later start could read the new copy from disk.
    EXPECT_EQ(Files::Read(Files::DataPath("user_cache.json")), cache);

    Tap("retryButton");
    driver->Until("start-up to end", [] { return GameBootstrapper::Instance()->IsReady(); });
    EXPECT_EQ(horns(), 4);

    // When all three fail, the player is told of the first step's failure and of no other, and no failure goes
    // unhandled.
    for (const auto* asked : {"GET /data/version", "GET /media/version", "GET /data/sync"})
        sandbox.AddFault({.match = asked, .status = 500});
    EXPECT_EQ(BootFailure(), "Failed to fetch static data version");
    // Gives the two later failures time to arrive; the banner is then read again in case one has
    // replaced the first.
    driver->Settle();
    EXPECT_EQ(Banner(), "Failed to fetch static data version");
    EXPECT_FALSE(Logged("Unhandled failure"));
}

TEST_F(BootTest, ABackendThatNeverAnswersFailsTheStartAsALostConnectionDoes)
{
    // Far longer than the test lasts.
    sandbox.AddFault({.match = "GET /ping", .delayMilliseconds = 600'000});
    // The empty launch provides a driver whose options can be set; BootFailure then starts the
    // client with the timeout of one second.
    Launch("");
    driver->options.requestTimeout = std::chrono::seconds(1);
    EXPECT_EQ(BootFailure(), "Unknown error");
    EXPECT_EQ(TextOf("retryButton"), "Try again");
    Tap("retryButton");
    Until("IntroScene");
    EXPECT_EQ(Sent("GET /ping"), 2);
}

TEST_F(BootTest, AFirstGuestLoginThatFailsLeadsToTheWelcomePanelNextTime)
{
    // One failure is for the start's own login and one for the first tap. The second launch must
    // not log in by itself, or it would use up the second failure.
    sandbox.AddFault({.match = "POST /auth/guest-login", .status = 500, .times = 2});
    EXPECT_EQ(BootFailure(), "Guest login failed.");
    Launch();
    Tap("guestButton");
    EXPECT_EQ(Banner(), "Guest ID allready in use. Login with Credentials.");
    Tap("guestButton");
    Until("IntroScene");
}

TEST_F(BootTest, RegisteringOnAUsedDeviceLeavesNothingOfTheLastAccount)
{
    BootWithHero();
    const auto heroId = SecureStorage::LoadHeroID();
    LoseSession();
    Tap("registerButton");
    Tap("cancelButton");
    Tap("registerButton");
    // Differs in the first letter's case alone, and the form still refuses without asking the
    // backend.
    FillForm("idathorn", "Open-sesame");
    EXPECT_EQ(TextOf("errorText"), "Passwords do not match");
    EXPECT_EQ(Sent("POST /auth/register"), 0);

    FillForm("idathorn", "open-sesame");
    Until("IntroScene");
    ExpectNothingOf(heroId);
    EXPECT_EQ(Store().User()->username, "idathorn");
    EXPECT_FALSE(HeroManager::Instance()->Heroes().empty());
    EXPECT_FALSE(StoredOnDisk("open-sesame") || Logged("open-sesame"));
}

TEST_F(BootTest, LoggingInAsAnotherPlayerWithoutAHeroLeadsToTheHeroChoice)
{
    BootWithHero();
    Boot();
    const auto heroId = SecureStorage::LoadHeroID();
    Await(AuthService::Instance()->Register("idathorn", "ida@game.example", "Ida", "Thorn", "open-sesame"));
    LoseSession();
    Tap("loginButton");
    Tap("cancelButton");
    Tap("loginButton");
    Type("usernameInput", "idathorn");
    Type("passwordInput", "wrong");
    Tap("loginButton");
    EXPECT_NE(TextOf("errorText"), "");

    // Counted just before the login that succeeds, so a rise proves that the new player's heroes
    // were asked for and not taken from the last one's.
    const int heroLists = Sent("GET /characters/heroes");
    Type("passwordInput", "open-sesame");
    Tap("loginButton");
    Until("IntroScene");
    ExpectNothingOf(heroId);
    EXPECT_GT(Sent("GET /characters/heroes"), heroLists);
}

TEST_F(BootTest, TheSamePlayerSigningInAgainKeepsTheLocks)
{
    BootWithHero();
    LoseSession();
    Tap("guestButton");
    EXPECT_TRUE(GameBootstrapper::Instance()->IsReady());
    EXPECT_TRUE(Store().IsCharacterLocked(SecureStorage::LoadHeroID()));
}

TEST_F(BootTest, ASignInWhoseSyncFailsKeepsWhatTheDeviceHoldsUntilASyncAnswers)
{
    BootWithHero();
    const auto heroId = SecureStorage::LoadHeroID();
    const auto collection = Files::Read(Files::DataPath("collection.json"));
    // The refused refresh ends the session, so the start leads to the welcome panel instead of
    // straight on.
    sandbox.AddFault({.match = "POST /auth/refresh", .status = 401});
    sandbox.AddFault({.match = "GET /data/sync", .status = 500, .body = R"({"detail": "Try later"})"});
    Launch();
    Tap("guestButton");
    driver->Until("the end of start-up", [] { return Scenes::CurrentName() != "BootScene"; });
    EXPECT_NE(Scenes::CurrentName(), "IntroScene");
    EXPECT_TRUE(Logged("keeping the cached bundle"));
    EXPECT_TRUE(Store().GetCharacter(heroId) && Store().IsCharacterLocked(heroId));
    EXPECT_EQ(SecureStorage::LoadHeroID(), heroId);
    EXPECT_EQ(Files::Read(Files::DataPath("collection.json")), collection);
    // While no sync has answered, the client cannot tell who signed in; the mark keeps that
    // question open across a restart.
    EXPECT_TRUE(SecureStorage::LoadFreshSignIn());

    // The first sync that answers shows the same player, and the mark of the sign-in goes.
    Boot();
    EXPECT_TRUE(Store().IsCharacterLocked(heroId));
    EXPECT_EQ(Files::Read(Files::DataPath("collection.json")), collection);
    EXPECT_FALSE(SecureStorage::LoadFreshSignIn());
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(BootTest, WithoutACacheTheMarkedHeroTellsThatTheSamePlayerSignedInAgain)
{
    BootWithHero();
    const auto heroId = SecureStorage::LoadHeroID();
    // This is not valid JSON, so the cache cannot say whose data the device holds; the stored hero
    // id must do it.
    Files::Write(Files::DataPath("user_cache.json"), "{damaged");
    LoseSession();
    Tap("guestButton");
    driver->Until("the end of start-up", [] { return GameBootstrapper::Instance()->IsReady(); });
    EXPECT_TRUE(Store().IsCharacterLocked(heroId));
    EXPECT_FALSE(CollectionManager::Instance()->GetAllCharacters().empty());
}

TEST_F(BootTest, ARefreshThatTheBackendDoesNotAnswerKeepsTheSessionForTheNextTry)
{
    BootWithHero();
    // A server error and a lost connection say nothing about the token, so it stays; the 401 below
    // is a real refusal and clears it.
    for (const Fault& fault : {Fault{.match = "POST /auth/refresh", .status = 500},
                               Fault{.match = "POST /auth/refresh", .drop = true, .beforeRoute = true}})
    {
        sandbox.AddFault(fault);
        EXPECT_EQ(BootFailure(), "Could not renew the session. Please try again.");
        EXPECT_TRUE(SecureStorage::LoadTokens().refresh.has_value());
        Tap("retryButton");
        driver->Until("the end of start-up", [] { return GameBootstrapper::Instance()->IsReady(); });
        EXPECT_FALSE(Shows("welcomePanel"));
    }
    sandbox.AddFault({.match = "POST /auth/refresh", .status = 401});
    Launch();
    Until("welcomePanel");
    EXPECT_FALSE(SecureStorage::LoadTokens().refresh.has_value());
}

TEST_F(BootTest, AnotherAccountsSyncThatAnswersLateStillClearsTheLastOnesData)
{
    BootWithHero();
    const auto heroId = SecureStorage::LoadHeroID();
    Await(AuthService::Instance()->Register("idathorn", "ida@game.example", "Ida", "Thorn", "open-sesame"));
    sandbox.AddFault({.match = "GET /data/sync", .status = 500});
    Await(AuthService::Instance()->Login("idathorn", "open-sesame"));
    Await(Store().LoadOrSyncAsync());
    // The failed sync leaves the last account's lock in place although another player is signed
    // in; it takes the next answered sync to clear it.
    EXPECT_TRUE(Store().IsCharacterLocked(heroId));

    Await(Store().SyncFromServer());
    ExpectNothingOf(heroId);
    EXPECT_TRUE(SecureStorage::LoadFirstLaunch());
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(BootTest, AFirstRunWritesNoDataFileThatItHasNothingFor)
{
    Boot();
    // Neither file exists after a first run, and their absence must not be logged as damage.
    for (const auto* name : {"local_state.json", "collection.json"})
        EXPECT_FALSE(Files::Exists(Files::DataPath(name))) << name;
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(BootTest, AGuestUpgradesAndLogsOutEvenWithTheBackendFailing)
{
    BootWithHero();
    const auto heroId = SecureStorage::LoadHeroID();
    driver->LoadScene("AccountScene");
    EXPECT_EQ(TextOf("accountTypeText"), "Guest Account");
    Tap("upgradeButton");
    FillForm("idathorn", "open-sesame");
    EXPECT_EQ(TextOf("accountTypeText"), "Registered Account");
    EXPECT_EQ(TextOf("emailText"), "idathorn@game.example");
    EXPECT_FALSE(AuthService::Instance()->IsGuest());

    // The backend's failure must not keep the player signed in: local data goes all the same, and
    // the next ping carries no token.
    sandbox.AddFault({.match = "POST /auth/logout", .status = 500});
    Tap("logoutButton");
    Until("welcomePanel");
    ExpectNothingOf(heroId);
    EXPECT_EQ(sandbox.Requests("GET /ping").back().bearer, "");
}

TEST_F(BootTest, AfterADeletionANewAccountStartsFromNothing)
{
    BootWithHero();
    const auto heroId = SecureStorage::LoadHeroID();
    // Fails once: the first deletion must leave the hero id as it was, the second goes through.
    sandbox.AddFault({.match = "DELETE /auth/delete-account", .status = 500});
    EXPECT_FALSE(Await(AuthService::Instance()->DeleteAccount()));
    EXPECT_EQ(SecureStorage::LoadHeroID(), heroId);

    EXPECT_TRUE(Await(AuthService::Instance()->DeleteAccount()));
    ExpectNothingOf(heroId);
    driver->LoadScene("BootScene");
    Tap("guestButton");
    Until("IntroScene");
}

TEST_F(BootTest, DamagedFilesDoNoHarmAndAFailedSyncStartsFromTheCache)
{
    BootWithHero();
    const auto heroId = SecureStorage::LoadHeroID();
    // Cut to 20 characters, the files end in the middle of their JSON. The hero had to be chosen
    // and locked before, as a first run writes neither local_state.json nor collection.json.
    for (const auto& path :
         {Files::DataPath("user_cache.json"), Files::DataPath("local_state.json"), Files::DataPath("collection.json"),
          Files::List(Files::DataPath("static_data/skills"), "*").at(0)})
        Files::Write(path, Files::Read(path).substr(0, 20));
    Boot();
    // The cut skill table makes the client download the bundle a second time.
    EXPECT_EQ(Sent("GET /data/bundle"), 2);
    EXPECT_EQ(CacheDifference(), "");
    EXPECT_EQ(CollectionManager::Instance()->GetAllCharacters().empty(), false);

    sandbox.AddFault({.match = "GET /data/sync", .status = 500});
    Boot();
    EXPECT_TRUE(Logged("keeping the cached bundle"));
    EXPECT_TRUE(Store().GetCharacter(heroId));
}

TEST_F(BootTest, ANewBundleReplacesTheOldOneOnlyWhenItIsSound)
{
    Boot();
    const auto allFiles = [&] { return Files::List(dataFolder, "*", Files::Depth::WithSubfolders); };
    const auto before = allFiles();
    const auto offer = [&](const std::string& family, const std::string& archive) {
        // The unknown version is what makes the client ask for the bundle.
        sandbox.AddFault({.match = "GET /" + family + "/version", .body = R"({"data_version":"next"})"});
        sandbox.AddFault({.match = "GET /" + family + "/bundle", .body = archive});
    };

    for (const auto* family : {"data", "media"})
    {
        // One is no archive at all; the other pairs a path leading out of its folder with a table
        // that is cut-off JSON.
        for (const auto& archive :
             {std::string("no archive"), MakeZip({{"../escaped.png", "x"}, {"characters/a.json", "{"}})})
        {
            offer(family, archive);
            EXPECT_NE(BootFailure(), "");
            EXPECT_EQ(allFiles(), before);
        }
    }

    offer(
        "data",
        MakeZip({{"characters/a.json", R"({"id":"a","characterName":"Newcomer"})"}, {"skills/", ""}, {"items/", ""}}));
    offer("media", MakeZip({{"characters/a.png", "x"}, {"../escaped.png", "x"}}));
    Boot();
    EXPECT_TRUE(StaticDataManager::Instance()->GetCharacter("Newcomer"));
    // Seen from the media folder, ../escaped.png lies in the data folder, which this list covers.
    // So the single entry shows both that the stray file was not written there and that no picture
    // of an earlier bundle is left.
    EXPECT_THAT(Files::List(dataFolder, "*.png", Files::Depth::WithSubfolders),
                ElementsAre(Files::DataPath("media/characters/a.png")));
    EXPECT_EQ(SecureStorage::LoadVersion() + SecureStorage::LoadMediaVersion(), "nextnext");
}

TEST_F(BootTest, TablesReadAheadAreNotUsedAfterANewBundleReplacedThem)
{
    Boot();
    // The new tables arrive, and then the start fails; trying again must not bring the old ones back.
    sandbox.AddFault({.match = "GET /data/version", .body = R"({"data_version":"next"})", .times = Fault::Always});
    sandbox.AddFault(
        {.match = "GET /data/bundle",
         .body = MakeZip(
             {{"characters/a.json", R"({"id":"a","characterName":"Newcomer"})"}, {"skills/", ""}, {"items/", ""}})});
    sandbox.AddFault({.match = "GET /media/version", .status = 500});
    EXPECT_EQ(BootFailure(), "Failed to fetch media version");
    ASSERT_TRUE(StaticDataManager::Instance()->GetCharacter("Newcomer"));

    const int downloads = Sent("GET /data/bundle");
    // The retry is told the version next again, which matches the stored tables, so it has no
    // reason to download.
    Tap("retryButton");
    driver->Until("start-up to end", [] { return GameBootstrapper::Instance()->IsReady(); }, 10);
    EXPECT_EQ(Sent("GET /data/bundle"), downloads);
    EXPECT_TRUE(StaticDataManager::Instance()->GetCharacter("Newcomer"));
    // The new bundle holds one character, so a larger count would mean that old tables were mixed
    // in.
    EXPECT_EQ(StaticDataManager::Instance()->Characters().size(), 1U);
}

// System/Keyring.sh runs these, each in a process of its own, with and without a keyring.
class SessionStep : public PlayerTest
{
protected:
    // Launches without a scene so that there is a driver whose options LaunchOnTheKeyring can set.
    SessionStep() : PlayerTest(Sandbox::Options{}) { Launch(""); }

    /// Starts the client as a new run does, on a store read afresh from the system's keyring.
    void LaunchOnTheKeyring()
    {
        // The last run's store goes with that run, once the keyring holds what it was told.
        driver->options.credentials = std::make_shared<CredentialStore>();
        Launch("");
        driver->options.credentials =
            CredentialStore::OpenKeyring(dataFolder, {SecureStorage::AccessKey, SecureStorage::RefreshKey});
        Launch();
    }

    /// The tokens of a guest's first run.
    std::vector<std::string> SignInAsGuest()
    {
        LaunchOnTheKeyring();
        Until("IntroScene");
        const auto [access, refresh] = SecureStorage::LoadTokens();
        return {access.value_or("none"), refresh.value_or("none")};
    }

    bool AnyOnDisk(const std::vector<std::string>& secrets)
    {
        return std::ranges::any_of(secrets, [&](const auto& secret) { return StoredOnDisk(secret); });
    }
};

TEST_F(SessionStep, SurvivesARestart)
{
    const auto tokens = SignInAsGuest();
    LaunchOnTheKeyring();
    Until("IntroScene");
    // The second run finds the tokens in the keyring and renews them, so the one guest login is
    // the first run's.
    EXPECT_EQ(Sent("POST /auth/guest-login"), 1);
    EXPECT_EQ(Sent("POST /auth/refresh"), 1);
    EXPECT_FALSE(AnyOnDisk(tokens));
}

TEST_F(SessionStep, LastsOneRunWithoutAKeyring)
{
    const auto tokens = SignInAsGuest();
    LaunchOnTheKeyring();
    // With no keyring the second run finds no tokens: it shows the welcome panel and has nothing
    // to refresh.
    Until("welcomePanel");
    EXPECT_EQ(Sent("POST /auth/refresh"), 0);
    EXPECT_FALSE(AnyOnDisk(tokens));
}
} // namespace
} // namespace Vessalin
