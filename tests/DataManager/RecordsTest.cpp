/*
 * Checks records that are filled from JSON, and the values derived from them, without launching a
 * game. Short texts are parsed and the results asked for a sentence, a chance or a nested record,
 * and some are written back to JSON to see what was kept. The brigade test builds its formation
 * directly and moves assignments between its slots.
 */
#include "DataManager/Models/Brigade.h"
#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "DataManager/Models/SkillData.h"

#include <gtest/gtest.h>

namespace Vessalin
{
namespace
{
TEST(StaticRecords, AutoAttacksReadAsSentences)
{
    // Damage with a stat leads the sentence even when an affliction is listed first, as in the
    // third case; damage without a stat falls back to its bare type. A multiplier of 1 is left
    // out, while 1.5 is written. A missing chance or duration is not mentioned, and one turn is
    // singular.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"{}", "No effect."},
        {R"({"effects":[{"effectType":"Damage","stat":"WIS","value":1}]})", "Deal WIS-based damage to one foe."},
        {R"({"effects":[{"effectType":"Affliction","afflictionType":"Burn","duration":1},
                        {"effectType":"Damage","stat":"ATK","value":1},{"effectType":"Damage"}],
             "targets":{"count":{"max":3}}})",
         "Deal ATK-based damage to up to 3 foes, inflicts Burn for 1 turn, Damage effect."},
        {R"({"effects":[{"effectType":"Damage","stat":"ATK","value":1.5},{"effectType":"Drain","value":0.3},
                        {"effectType":"Affliction","afflictionType":"Poison","chance":0.5,"duration":2}],
             "pattern":"aoe","ignoresPosition":true})",
         "Deal 1.5× ATK-based damage to all foes, draining 30% of the target's HP, has a 50% chance to Poison for 2 "
         "turns. Ignores position."},
        {R"({"effects":[{"effectType":"Affliction","afflictionType":"Sleep"}]})", "Inflicts Sleep."},
    };
    for (const auto& [json, sentence] : cases)
        EXPECT_EQ(CharacterData::AutoAttackToDescription(*FromJson<AutoAttack>(json)), sentence);
}

TEST(StaticRecords, ASkillReadsItsListedTextsAndItsChanceRisesLinearly)
{
    const auto skill = FromJson<SkillData>(R"({"skillType":"Upon Death","skillGroup":"Debuff&Affliction",
        "skillPattern":"Multi-Target","skillProbability":{"min":0.3,"max":0.49}})");
    EXPECT_EQ(skill->skillType, SkillType::UponDeath);
    // Pins the number behind the text, so moving this value within the enum fails here.
    EXPECT_EQ(static_cast<int>(skill->skillGroup), 14);
    EXPECT_EQ(skill->skillPattern, SkillPattern::MultiTarget);
    // Levels 1 to 20 are 19 steps, and (0.49 - 0.3) / 19 is 0.01 a level. Level 21 goes on to 0.5,
    // so the listed maximum is no upper limit.
    for (const auto& [level, chance] : {std::pair{1, 0.3F}, {20, 0.49F}, {21, 0.5F}})
        EXPECT_FLOAT_EQ(skill->CalculateChanceAtLevel(level), chance);
}

TEST(PlayerRecords, ANestedRecordThatAReplyLeavesOutReadsAsEmptyAndStaysNull)
{
    // A missing field and an explicit null must behave alike.
    for (const auto* json : {R"({"id":"c"})", R"({"id":"c","current_stats":null})"})
    {
        const auto character = FromJson<PlayerCharacter>(json);
        EXPECT_EQ(character->Stats().HP, 0);
        // Reading the stats above must not create them: a record that came without stats is
        // written back as null, not as zeros.
        EXPECT_EQ(Json::Parse(ToJson(*character))["current_stats"].IsNull(), true) << json;
    }
    const auto brigade = FromJson<Brigade>(R"({"id":"b"})");
    EXPECT_TRUE(brigade->Slots().empty());
    EXPECT_EQ(Json::Parse(ToJson(*brigade))["formation"].IsNull(), true);

    // Stats that were sent stay present even when their value is zero, which sets them apart from
    // missing ones.
    const auto sent = FromJson<PlayerCharacter>(R"({"id":"c","current_stats":{"HP":0}})");
    EXPECT_EQ(Json::Parse(ToJson(*sent))["current_stats"]["HP"].AsInt(), 0);
}

TEST(BrigadeRecord, SwapsWithinAPairOnly)
{
    const FormationSlot front{.id = "front", .is_active = true};
    const FormationSlot reserve{.id = "reserve"};
    // Slots form a pair by sharing a position, one active and one not. A difference of 0.001 is
    // enough to leave this slot without a partner.
    const FormationSlot lone{.id = "lone", .y = 0.001F, .is_active = true};
    Brigade brigade{.assignments = {{.id = "a", .slot = front}, {.id = "b", .slot = lone}, {.id = "nowhere"}}};
    brigade.formation.emplace().slots = {lone, front, reserve};

    // These fail for different reasons: a slot without a partner, an assignment without a slot,
    // and an id that no assignment has.
    for (const auto* id : {"b", "nowhere", "unknown"})
        EXPECT_FALSE(brigade.SwapAssignmentWithPair(id)) << id;
    EXPECT_TRUE(brigade.SwapAssignmentWithPair("a"));
    EXPECT_EQ(brigade.assignments[0].slot->id, "reserve");

    // Now both slots of the pair are taken, "a" in the reserve and "b" in front. A swap must
    // exchange the two; moving "a" alone would put both in one slot.
    brigade.assignments[1].slot = front;
    EXPECT_TRUE(brigade.SwapAssignmentWithPair("a"));
    EXPECT_EQ(brigade.assignments[0].slot->id, "front");
    EXPECT_EQ(brigade.assignments[1].slot->id, "reserve");
}
} // namespace
} // namespace Vessalin
