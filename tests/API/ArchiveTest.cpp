/*
 * Checks the unpacking of zip and gzip data that is built in memory. Zip archives are extracted
 * below the test's data folder and the files found there are compared; gzip data must give back
 * its text. Damaged input must throw, and a damaged zip must leave nothing on disk.
 */
#include "API/helpers/GzipHelper.h"
#include "API/helpers/ZipHelper.h"
#include "Engine/Strings.h"
#include "Platform/Files.h"
#include "Support/GameTest.h"
#include "sandbox/Archives.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using ArchiveTest = GameTest;
using Sandbox::MakeZip;

TEST_F(ArchiveTest, EntriesThatWouldLeaveTheFolderAreSkipped)
{
    const auto folder = dataFolder + "/out";
    // Entries are judged by where they end up. "deep/er/../file.json" stays inside, while
    // "../out-sibling/a" leaves, although its full path begins with the same characters as the
    // folder's.
    ZipHelper::Extract(MakeZip({{"../climber", "x"},
                                {"../out-sibling/a", "x"},
                                {dataFolder + "/absolute", "x"},
                                {"empty/", ""},
                                {"deep/er/../file.json", "kept"}}),
                       folder);
    EXPECT_THAT(Files::List(dataFolder, "*", Files::Depth::WithSubfolders),
                testing::ElementsAre(folder + "/deep/file.json"));
    EXPECT_EQ(Files::Read(folder + "/deep/file.json"), "kept");
    EXPECT_TRUE(Files::Exists(folder + "/empty"));
}

TEST_F(ArchiveTest, ADamagedArchiveWritesNothing)
{
    const auto whole = MakeZip({{"first", "sound"}, {"second", "payload"}});
    // The changed bytes belong to the second entry, so the sound first one must not be written
    // either. In the third archive "a" would have to be both file and folder.
    for (const auto& damaged : {Strings::Replace(whole, "payload", "PAYLOAD"), whole.substr(0, whole.size() / 2),
                                MakeZip({{"a", "file"}, {"a/b", "below a file"}}), std::string()})
    {
        EXPECT_THROW(ZipHelper::Extract(damaged, dataFolder), std::runtime_error);
        EXPECT_FALSE(Files::Exists(dataFolder));
    }
}

TEST(Gzip, UnpacksWholeStreamsOnly)
{
    const std::string text(100'000, 'v');
    const auto packed = Sandbox::MakeGzip(text);
    EXPECT_EQ(GzipHelper::Decompress(packed), text);
    // The last four bytes of a gzip stream hold the text's length, so the compressed data itself
    // is still complete here.
    for (const auto& damaged : {packed.substr(0, packed.size() - 4), std::string("plain"), std::string()})
        EXPECT_THROW(GzipHelper::Decompress(damaged), std::runtime_error);
}
} // namespace
} // namespace Vessalin
