/*
 * Checks the stores that keep tables, the player's records, pictures and stats in memory and on
 * disk. A test changes a store and reads back either the store or its cache file, launching again
 * where a value must survive a restart. Replies come from the sandbox, waiting is replaced by
 * shifting the clock, and an option decides whether a file may be written, which stands in for a
 * full disk.
 */
#include "API/AuthService.h"
#include "DataManager/CollectionManager.h"
#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/StatsService.h"
#include "Engine/Clock.h"
#include "Platform/Files.h"
#include "Platform/Notifications.h"
#include "Scenes/Notifications/Push/ResourceNotificationScheduler.h"
#include "Scenes/Settings/SettingsManager.h"
#include "Support/PlayerTest.h"

namespace Vessalin
{
namespace
{
class StoresTest : public PlayerTest
{
protected:
    StoresTest() { Launch(""); }

    static Ptr<PlayerCharacter> Character(const std::string& id, const std::string& type = "wolf")
    {
        return std::make_shared<PlayerCharacter>(
            PlayerCharacter{.id = id, .character_data_id = type, .current_stats = CurrentStats{.HP = 9}});
    }

    // The rate is in minutes for one point, and minutesAgo moves the last update into the past so
    // that part of the regeneration has already happened.
    static void SetStat(UserStatName name, int value, int max, int minutesEach, double minutesAgo = 0)
    {
        Store().AddOrUpdateStat(
            std::make_shared<UserStat>(UserStat{.name = name,
                                                .value = value,
                                                .max_value = max,
                                                .regen_rate = minutesEach,
                                                .last_updated = Time::UtcNow().AddSeconds(-60 * minutesAgo)}));
    }

    // Loads a table folder holding one file for each record. The folder is removed first, since
    // files from an earlier call would otherwise be loaded along with the new ones.
    static void LoadCharacters(const std::vector<std::string>& records)
    {
        const auto folder = Files::DataPath("tables");
        Files::Remove(folder);
        Files::CreateFolder(folder + "/skills");
        Files::CreateFolder(folder + "/items");
        for (std::size_t at = 0; at < records.size(); ++at)
            Files::Write(fmt::format("{}/characters/{}.json", folder, at), records[at]);
        StaticDataManager::Instance()->LoadFromDisk(folder);
    }

    // Counts what the last successful save wrote, which may lag behind the store in memory.
    static std::size_t CharactersOnDisk()
    {
        return FromJson<UserDataBundle>(Files::Read(Files::DataPath("user_cache.json")))->Characters.size();
    }
};

TEST_F(StoresTest, EvolutionChainsAreWalkedFromTheSeedAndBrokenTablesAreRefused)
{
    LoadCharacters({R"({"id":"1","characterName":"A","evolution_stage":1,"nextEvolution":"B"})",
                    R"({"id":"2","characterName":"B","evolution_stage":2,"nextEvolution":"C"})",
                    R"({"id":"3","characterName":"C","evolution_stage":3,"nextEvolution":"A"})",
                    R"({"id":"4","characterName":"Other","evolution_stage":3})"});
    const auto tables = StaticDataManager::Instance();
    // The arguments are the character looked for and the one to start from. C names A as its next,
    // closing a loop, but that step from stage 3 back to stage 1 is not followed, so A is not
    // found from C. An unknown start finds nothing.
    for (const auto& [base, seed, related] :
         {std::tuple{"C", "A", true}, {"B", "B", true}, {"A", "C", false}, {"Other", "A", false}, {"C", "?", false}})
        EXPECT_EQ(tables->CharactersInSameEvolutionPath(base, seed), related) << base << seed;

    // A repeated name, a missing name and a null record each make the whole load fail.
    for (const auto* second : {R"({"id":"2","characterName":"A"})", R"({"id":"2"})", "null"})
        EXPECT_THROW(LoadCharacters({R"({"id":"1","characterName":"A"})", second}), std::runtime_error) << second;
    // The four characters of the first load are still there, so a failed load leaves the tables as
    // they were.
    EXPECT_EQ(tables->Characters().size(), 4U);
}

TEST_F(StoresTest, CapacityComesFromTheStatAndNeverBlocksAnUpdate)
{
    {
        // Holds back the cache file until the end of this scope, so the 51 additions are saved
        // together.
        const auto batch = Store().Batch();
        for (int count = 0; count < 51; ++count)
            Store().AddOrUpdateCharacter(Character(std::to_string(count)));
        EXPECT_FALSE(Files::Exists(Files::DataPath("user_cache.json")));
    }
    EXPECT_TRUE(Logged("Character add blocked by capacity. Cap=50, Count=50"));
    EXPECT_EQ(CharactersOnDisk(), 50U);
    // Id 7 is already stored, so this is an update and passes although the store is full.
    Store().AddOrUpdateCharacter(Character("7", "bear"));
    EXPECT_EQ(Store().GetCharacter("7")->character_data_id, "bear");

    // The value is 0 and yet one more character fits, so the limit is read from max_value.
    SetStat(UserStatName::CHARACTERCOUNT, 0, 51, 0);
    Store().AddOrUpdateCharacter(Character("granted"));
    EXPECT_EQ(CharactersOnDisk(), 51U);
}

TEST_F(StoresTest, GoldIsSpentOnlyWhenThereIsEnoughAndAnEmptiedStackGoes)
{
    Store().AddOrUpdateItem(std::make_shared<UserItem>(UserItem{"gold", "", UserDataManager::GOLD_ITEM_DATA_ID, 9}));
    // Asking for more than there is takes nothing, so the 9 are still there for the next call.
    EXPECT_FALSE(Store().SpendGold(10));
    EXPECT_TRUE(Store().SpendGold(9));
    Store().AddGold(INT_MAX);
    // The sum stops at the largest int instead of overflowing.
    Store().AddGold(1);
    EXPECT_EQ(Store().GetGold(), INT_MAX);

    // An update without a count empties the stack, which removes it from the inventory.
    Store().AddOrUpdateItem(std::make_shared<UserItem>(UserItem{.id = "gold"}));
    EXPECT_TRUE(Store().Inventory().empty());
}

TEST_F(StoresTest, FlagsFollowBrigadesAndSurviveARestartWithTheCache)
{
    Store().AddOrUpdateCharacter(Character("stays"));
    Store().AddOrUpdateCharacter(Character("goes", "bear"));
    for (const auto* id : {"a", "b"})
    {
        Store().AddOrUpdateBrigade(std::make_shared<Brigade>(
            Brigade{.id = id, .assignments = {{.playerCharacter_id = "stays"}, {.playerCharacter_id = "goes"}}}));
        // The mark belongs to one brigade at a time: setting it on "b" takes it from "a", as
        // checked after the restart.
        Store().SetBrigadePvp(id, true);
    }
    // Marks the brigade's members too, so "stays" later counts as being in the campaign.
    Store().SetBrigadeInCampaign("a", true);
    Store().SetCharacterLocked("stays", true);
    Store().RemoveCharacter("goes");

    Launch("");
    Await(Store().LoadOrSyncAsync());
    // Removing a character also clears its place in the brigades, leaving one of two assignments
    // in each.
    EXPECT_EQ(Store().GetBrigade("a")->assignments.size() + Store().GetBrigade("b")->assignments.size(), 2U);
    EXPECT_TRUE(!Store().IsBrigadePvp("a") && Store().IsBrigadePvp("b"));
    EXPECT_TRUE(Store().IsCharacterInCampaign("stays") && !Store().IsCharacterInCampaign("goes"));
    // The collection remembers a kind of character even after its last one is gone.
    EXPECT_TRUE(CollectionManager::Instance()->HasCollectedCharacter("bear"));

    Store().ClearCharacterInCampaign();
    EXPECT_TRUE(Store().IsCharacterLocked("stays") && !Store().IsCharacterInCampaign("stays"));
    // Just HP was given when the record was made, yet the current value also reads 9.
    EXPECT_EQ(Store().GetCharacter("stays")->Stats().currentHP, 9);
}

TEST_F(StoresTest, AFileThatCannotBeWrittenKeepsItsLastContentUntilTheNextSaveCatchesUp)
{
    bool full = false;
    // Reads the flag by reference, so flipping it later fills or frees the disk while the game
    // runs.
    driver->options.mayWrite = [&](const std::string&) { return !full; };
    Launch("");
    Store().AddOrUpdateCharacter(Character("kept"));
    full = true;
    Store().SetCharacterLocked("kept", true);
    Store().AddOrUpdateCharacter(Character("new"));
    EXPECT_EQ(Banner(), "Could not save on this device. Please free some space.");
    // The changes hold in memory although neither could be saved. The file still has the one
    // character from before.
    EXPECT_TRUE(Store().IsCharacterLocked("kept") && Store().GetCharacter("new"));
    EXPECT_EQ(CharactersOnDisk(), 1U);
    // A full disk is an expected condition: the player is told, and no defect is recorded.
    EXPECT_TRUE(TakeDefects().empty());

    // Any save brings both files up to date.
    full = false;
    Store().AddOrUpdateStat(std::make_shared<UserStat>(UserStat{.name = UserStatName::ENERGY}));
    Launch("");
    Await(Store().LoadOrSyncAsync());
    EXPECT_TRUE(Store().IsCharacterLocked("kept"));
    EXPECT_EQ(CharactersOnDisk(), 2U);
}

TEST_F(StoresTest, ASaveThatChangesNothingWritesNothingUnlessTheFileChangedOrAWriteFailed)
{
    int writes = 0;
    bool full = false;
    driver->options.mayWrite = [&](const std::string& path) {
        // Counts attempts on the cache file, including refused ones, because it runs before the
        // answer is given.
        writes += path.ends_with("user_cache.json") ? 1 : 0;
        return !full;
    };
    Launch("");
    const auto saves = [&](const std::string& id) {
        const int before = writes;
        Store().AddOrUpdateCharacter(Character(id));
        return writes - before;
    };
    EXPECT_EQ(saves("kept"), 1);
    // The same record again leaves the content as it was, so no write is even attempted.
    EXPECT_EQ(saves("kept"), 0);

    // Emptied behind the store's back, as a sign-out empties it.
    Files::Empty(Files::DataPath("user_cache.json"));
    EXPECT_EQ(saves("kept"), 1);
    EXPECT_EQ(CharactersOnDisk(), 1U);

    full = true;
    EXPECT_EQ(saves("new"), 1);
    full = false;
    // The refused content must not be remembered as saved. Otherwise this repeat would look
    // unchanged and the character would never reach the disk.
    EXPECT_EQ(saves("new"), 1);
    EXPECT_EQ(CharactersOnDisk(), 2U);
    EXPECT_EQ(saves("new"), 0);

    // The next run knows the file from reading it.
    Launch("");
    Await(Store().LoadOrSyncAsync());
    EXPECT_EQ(saves("new"), 0);
    EXPECT_EQ(saves("more"), 1);
}

TEST_F(StoresTest, OtherPlayersRecordsAreFetchedOnceAndNeverOwned)
{
    sandbox.AddFault({.match = "GET *", .body = R"({"id":"theirs"})", .times = Sandbox::Fault::Always});
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_TRUE(Await(Store().GetCharacterAsync("theirs", false, false)));
        EXPECT_TRUE(Await(Store().GetBrigadeAsync("theirs", false)));
        EXPECT_TRUE(Await(Store().GetProfileAsync("theirs", false)));
    }
    // Two rounds of three kinds send three requests, so the second round is answered from memory.
    EXPECT_EQ(Sent("*"), 3);
    EXPECT_TRUE(Store().Characters().empty() && Store().Brigades().empty() && !Store().Profile());

    // With both flags true the character can afterwards be found among the player's own.
    Await(Store().GetCharacterAsync("theirs", true, true));
    EXPECT_TRUE(Store().GetCharacter("theirs"));
}

TEST_F(StoresTest, PicturesAreReadOnceAndOnlyFromTheMediaFolder)
{
    const auto load = [](const std::string& file) {
        return MediaManager::Instance()->LoadCharacterSpriteAsSprite(
            std::make_shared<CharacterData>(CharacterData{.character_sprite = file}));
    };
    // This file exists, so it is refused for its place and not for being absent. The name wolf.png
    // is allowed but has no file yet.
    Files::Write(Files::DataPath("outside.png"), "x");
    for (const auto& file : {std::string("../../outside.png"), Files::DataPath("outside.png"), std::string("wolf.png")})
        EXPECT_FALSE(Await(load(file))) << file;
    EXPECT_TRUE(Logged("Missing sprite texture: "));

    Files::Write(Files::DataPath("media/characters/wolf.png"), "x");
    // The earlier miss for this name must not be remembered, or the new file would never be seen.
    const auto first = load("wolf.png");
    const auto second = load("wolf.png");
    // The second request joins the first one's reading instead of starting another.
    EXPECT_EQ(Clock::Current().OutsideWorkCount(), 1);
    EXPECT_TRUE(Await(first) && Await(second));
    // Once loaded, the picture is handed out from memory and the task is finished at once.
    EXPECT_FALSE(load("wolf.png").IsRunning());
}

TEST_F(StoresTest, StatsAreFetchedAtMostEveryTwoMinutesUnlessForced)
{
    sandbox.AddFault({.match = "GET /userstat/energy", .body = R"({"name":"ENERGY","value":3})", .times = 3});
    const auto stats = StatsService::Instance();
    Await(stats->RefreshEnergy(false));
    stats->UseEnergy(1);
    // One second short of two minutes, so nothing is fetched and the locally reduced 2 stays.
    Clock::Current().ShiftWallClock(119);
    Await(stats->RefreshEnergy(false));
    EXPECT_EQ(stats->energy, 2);
    EXPECT_EQ(Sent("*"), 1);

    // Now 121 seconds have passed and a fetch is due. The forced one right after it ignores the
    // limit, making three in all.
    Clock::Current().ShiftWallClock(2);
    Await(stats->RefreshEnergy(false));
    Await(stats->RefreshEnergy(true));
    EXPECT_EQ(stats->energy, 3);
    EXPECT_EQ(Sent("*"), 3);
}

TEST_F(StoresTest, ANotificationIsPlannedForTheMomentAStatIsFull)
{
    // Gives the minutes until the planned notification, or 0 when none is planned.
    const auto minutesUntilNotified = [](int value, int minutesEach, double minutesAgo) {
        SetStat(UserStatName::MORALE, value, 10, minutesEach, minutesAgo);
        ResourceNotificationScheduler::Instance()->Sync();
        const auto planned = Notifications::PlannedTime(1002);
        return planned ? planned->SecondsSince(Time::UtcNow()) / 60 : 0;
    };
    // Nothing is planned for a stat that is full, one that does not regenerate, or one whose 42
    // minutes passed a minute ago.
    for (const auto& [value, minutesEach, minutesAgo] : {std::tuple{10, 6, 0}, {3, 0, 0}, {3, 6, 43}})
    {
        // Seven points are missing at 6 minutes each, which is 42 minutes, less the 10 already
        // passed. Planning this first shows that the next sync withdraws an old plan.
        EXPECT_EQ(minutesUntilNotified(3, 6, 10), 32);
        EXPECT_EQ(minutesUntilNotified(value, minutesEach, minutesAgo), 0);
    }
    // This switch governs the morale notification as well.
    SettingsManager::NotifyEnergy.Set(false);
    EXPECT_EQ(minutesUntilNotified(3, 6, 10), 0);
}

TEST_F(StoresTest, AReplyThatOutlastsTheLogoutIsNotStored)
{
    sandbox.AddFault({.match = "GET /userstat/energy", .body = R"({"name":"ENERGY","value":3})", .hold = true});
    // Not awaited, because its reply is held until after the logout.
    StatsService::Instance()->RefreshEnergy(true);
    Await(AuthService::Instance()->Logout());
    sandbox.ReleaseHeld();
    // Lets the late reply arrive. Stored now, it would put the former player's stat into an
    // emptied store.
    driver->Settle();
    EXPECT_TRUE(Store().Stats().empty());
}
} // namespace
} // namespace Vessalin
