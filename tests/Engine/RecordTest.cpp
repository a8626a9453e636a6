/*
 * Pins down how records turn into JSON text and back, what reading forgives and what it refuses
 * with a JsonError. Sample has a member of each kind that these tests need, and its Fields method
 * ties the members to their keys. The remaining tests cover the text form of date times and the
 * rounding and printing of numbers.
 */
#include "Engine/Record.h"

#include "Engine/Math.h"
#include "Engine/Strings.h"

#include <gtest/gtest.h>

namespace Vessalin
{
namespace
{
// UponDeath follows 1 and so is 2, which is why the number 2 reads as UponDeath below.
NAMED_ENUM(Trigger, Active = 1, UponDeath, AoE = 7);

struct Inner
{
    float chance = 1;
    RECORD_FIELDS(chance)
};

struct Sample
{
    std::string name;
    std::optional<std::string> note;
    int level = 3;
    Trigger trigger = Trigger::Active;
    Trigger shown = Trigger::AoE;
    Ptr<Inner> inner;
    std::vector<Ptr<Inner>> list;
    OrderedMap<std::string, int> counts;

    // The order of these calls is the order of the keys that ToJson writes, so moving one changes
    // the expected text. ByName has the enum written as "AoE", while trigger goes out as its
    // number, 1.
    void Fields(auto& map)
    {
        map("characterName", name);
        MAP_FIELDS(map, note, level, trigger);
        map("shown", ByName{shown});
        MAP_FIELDS(map, inner, list, counts);
    }
};

TEST(Record, WritesInDeclarationOrderWithNullApartFromEmpty)
{
    // The float 0.1F must come out as 0.1, without the extra digits that widening it to a double
    // would show. "z" is set before "a" to prove that the map keeps the order of insertion.
    Sample sample{.name = "É\"\n", .list = {std::make_shared<Inner>(0.1F)}};
    sample.counts.Set("z", 1);
    sample.counts.Set("a", 2);
    const auto text = ToJson(sample);
    EXPECT_EQ(text, R"({"characterName":"É\"\n","note":null,"level":3,"trigger":1,"shown":"AoE","inner":null,)"
                    R"("list":[{"chance":0.1}],"counts":{"z":1,"a":2}})");
    EXPECT_EQ(ToJson(FromJson<Sample>(text)), text);
    EXPECT_EQ(FromJson<Sample>(R"({"note":""})")->note, "");
}

TEST(Record, ReadsLeniently)
{
    // Keys match in any case, numbers and strings convert into each other, and an unknown key is
    // skipped. A null chance keeps its default of 1, and a null in the list is dropped, which
    // leaves one entry.
    const auto sample = FromJson<Sample>(
        R"({"CHARACTERNAME":12,"LEVEL":9,"level":"5","unknown":[],"inner":{"chance":null},"list":[null,{}]})");
    EXPECT_EQ(sample->name, "12");
    EXPECT_EQ(sample->level, 5);
    EXPECT_EQ(sample->inner->chance, 1);
    EXPECT_EQ(sample->list.size(), 1U);

    for (const auto* text : {R"({"trigger":"UponDeath"})", R"({"trigger":"Upon Death"})", R"({"trigger":2})"})
        EXPECT_EQ(FromJson<Sample>(text)->trigger, Trigger::UponDeath) << text;
    // Blank text and a JSON null give a null pointer, not an exception.
    for (const auto* text : {"", " \n", "null"})
        EXPECT_EQ(FromJson<Sample>(text), nullptr);
}

TEST(Record, RefusesWhatDoesNotFit)
{
    // Among these, 3000000000 exceeds the largest int, 2147483647, and 1e99 exceeds what a float
    // can hold.
    for (const auto* text :
         {"{", "[]", "7", R"({"level":1.5})", R"({"level":3000000000})", R"({"level":"x"})", R"({"trigger":"Never"})",
          R"({"list":{}})", R"({"characterName":[]})", R"({"inner":{"chance":1e99}})"})
        EXPECT_THROW(FromJson<Sample>(text), JsonError) << text;
}

TEST(Record, DateTimesKeepTheirMarking)
{
    const auto utc = DateTime::Parse("2026-03-01T10:00:00Z").value();
    // The expected values need a local zone two hours ahead of UTC. Without a marking, 10:00 is
    // local and thus 08:00 UTC, 7200 seconds before `utc`. At -01:00 it is 11:00 UTC, 3600 seconds
    // after, and is written back as local 13:00.
    const std::vector<std::tuple<std::string, double, std::string>> cases{
        {"2026-03-01T10:00:00.250000Z", 0.25, "2026-03-01T10:00:00.250Z"},
        {"2026-03-01T10:00:00", -7200, "2026-03-01T10:00:00"},
        {"2026-03-01T10:00:00-01:00", 3600, "2026-03-01T13:00:00+02:00"},
    };
    for (const auto& [text, seconds, written] : cases)
    {
        EXPECT_EQ(DateTime::Parse(text)->SecondsSince(utc), seconds) << text;
        EXPECT_EQ(DateTime::Parse(text)->ToIso(), written);
    }
    EXPECT_FALSE(DateTime::Parse("yesterday"));
    EXPECT_EQ(*FromJson<DateTime>(ToJson(DateTime())), DateTime());
}

TEST(Numbers, RoundToEvenAndPrintShort)
{
    // Halves go to the even neighbour, so 12.5 falls to 12 and 13.5 rises to 14. What exceeds an
    // int is held at INT_MAX.
    for (const auto& [value, rounded] :
         {std::pair{12.5, 12}, {13.5, 14}, {-0.5, 0}, {-1.5, -2}, {2.6, 3}, {1e30, INT_MAX}})
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    // Seven significant digits hide the float error in 0.3F * 100, and negative zero loses its
    // sign.
    for (const auto& [value, text] :
         {std::pair{0.3F * 100, "30"}, {1.5F, "1.5"}, {-0.0F, "0"}, {100.0F / 3, "33.33333"}})
        EXPECT_EQ(Strings::FormatFloat(value), text);
}
} // namespace
} // namespace Vessalin
