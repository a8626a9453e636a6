#include "Engine/Quick/StartMemo.h"
#include "Engine/Json.h"
#include "Engine/Scenes.h"
#include "Platform/Files.h"
#include "Support/GameTest.h"

namespace Vessalin
{
namespace
{
using StartMemoTest = GameTest;

/// The characters that the memo holds for a scene, all fonts together.
std::string CharactersOf(const std::string& scene)
{
    std::string characters;
    for (const auto& [font, shown] :
         Json::Parse(Files::Read(Files::CachePath("start.json")))["glyphs"][scene].Members())
        characters += shown.AsString();
    std::ranges::sort(characters);
    return characters;
}

TEST_F(StartMemoTest, ARestartLaysOutAheadTheCharactersThatItsFirstTwoScreensShowed)
{
    const auto start = [&] {
        const int before = StartMemo::Warmed();
        Launch("LaidOutScene");
        return StartMemo::Warmed() - before;
    };
    EXPECT_EQ(start(), 0);
    int before = StartMemo::Warmed();
    Scenes::Prepare("GlyphScene");
    driver->Settle();
    EXPECT_EQ(StartMemo::Warmed(), before);
    driver->LoadScene("GlyphScene");
    driver->Settle();
    EXPECT_EQ(CharactersOf("LaidOutScene"), "OTenow");
    // A hidden text is never drawn, and a space has nothing to draw.
    EXPECT_EQ(CharactersOf("GlyphScene"), "ACbd");

    // One font for the tiles' texts while the first screen compiles; the label's and the heading's once the scene
    // likely next is prepared, one after the other whenever nothing else is to be done.
    EXPECT_EQ(start(), 1);
    before = StartMemo::Warmed();
    Scenes::Prepare("GlyphScene");
    driver->Until("the characters of both fonts laid out", [&] { return StartMemo::Warmed() - before == 2; });
}
} // namespace
} // namespace Vessalin
