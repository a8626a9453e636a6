/*
 * Checks that counting and cutting UTF-8 text goes by whole characters.
 */
#include "Engine/Strings.h"

#include <gtest/gtest.h>

namespace Vessalin
{
namespace
{
TEST(Text, CountsAndCutsWholeCharacters)
{
    // "é" takes two bytes and "—" three.
    for (const auto& [text, characters] : {std::pair{"", 0}, {"ab", 2}, {"é", 1}, {"aé—", 3}})
        EXPECT_EQ(Strings::CountCharacters(text), characters) << text;
    // The text has six bytes: "a" is byte 0, "é" bytes 1 and 2, "—" bytes 3 to 5. A limit inside a
    // character takes it whole, so 2 gives "aé" and 4 gives everything, as does a limit past the
    // end.
    for (const auto& [bytes, start] : {std::pair{0, ""}, {1, "a"}, {2, "aé"}, {3, "aé"}, {4, "aé—"}, {99, "aé—"}})
        EXPECT_EQ(Strings::CutAfter("aé—", bytes), start) << bytes;
}
} // namespace
} // namespace Vessalin
