/*
 * Expands table lines into JSON records, filling in the figures and flags that the tables leave to
 * be derived. A character is put together from its own line, the line of its role and the grade of
 * its rarity, while a skill or an item comes from its line alone. Auto-attacks and skills share
 * one reader for their effects. The order of the character lines matters, since an evolution
 * follows the type it evolves from.
 */
#include "sandbox/content/Records.h"

#include "sandbox/content/Content.h"
#include "sandbox/content/Table.h"

#include <numeric>
#include <span>

namespace Sandbox::Content
{
namespace
{
constexpr double Percent = 100;

struct Grade
{
    int baseStat;
    int maxStat;
    int worth;
};

/// By rarity.
constexpr std::array<Grade, RarityNames.size()> Grades{{{100, 400, 50},
                                                        {140, 620, 150},
                                                        {200, 1200, 600},
                                                        {270, 1900, 2000},
                                                        {350, 2500, 6000},
                                                        {450, 3200, 15000},
                                                        {260, 4200, 0}}};
constexpr int HitPointFactor = 3;
constexpr int PercentPerStage = 12;

/// Reads one effect of a skill or an auto-attack, whose type goes under `typeKey`.
Json ReadEffect(const std::string& text, const char* typeKey)
{
    // The first word is the type; the others may come in any order, as each is known by its form.
    // "Damage 80% 2t 1.5 ATK" gives chance 0.8, duration 2, value 1.5 and stat "ATK". Without a
    // percentage the chance is 1.
    const auto words = Pieces(text);
    Json effect{{typeKey, words.at(0)}, {"chance", 1}};
    for (const auto& word : std::span(words).subspan(1))
    {
        // Numbers with a suffix are tested before plain ones, since `Json::parse` would throw on
        // "80%" or "2t", whereas `stoi` stops at the suffix.
        if (word.ends_with('%'))
            effect["chance"] = std::stoi(word) / Percent;
        else if (std::isdigit(word[0]) && word.ends_with('t'))
            effect["duration"] = std::stoi(word);
        else if (std::isdigit(word[0]))
            effect["value"] = Json::parse(word);
        else if (std::ranges::count(StatNames, word) > 0)
            effect["stat"] = word;
        else
            effect[words[0] == "Dispel" ? "dispelType" : "afflictionType"] = word;
    }
    return effect;
}

/// In a skill's damage and healing, the stat is the user's, from which the amount comes.
Json WithSourceStats(Json effects)
{
    for (auto& effect : effects)
    {
        // Such an effect must name a stat, as `at` throws without one.
        if (effect.at("skilleffecttype") == "Damage" || effect.at("skilleffecttype") == "Heal")
            effect["sourceStat"] = Json(effect.at("stat"));
    }
    return effects;
}

Json ReadEffects(const Line& line, const char* typeKey)
{
    auto effects = Json::array();
    for (const auto& text : Pieces(line.at("effects"), ';'))
        effects.push_back(ReadEffect(text, typeKey));
    return effects;
}

// Scales `usual` by the role's percentage, plus 12 for each stage after the first and a quirk of 0
// to 8. With a percentage of 100 at stage 2, the name "Ab" (65 + 98 = 163) adds 163 % 9 = 1 to HP,
// so a usual 100 gives 100 * 113 / 100 * 3 = 339.
Json Figures(const std::string& name, const Line& role, int usual, int stage)
{
    // A few percent that follow from the name set apart the types of one role and rarity.
    constexpr int spread = 9;
    int quirk = std::accumulate(name.begin(), name.end(), 0);
    Json figures;
    for (const std::string stat : StatNames)
    {
        const int percent = std::stoi(role.at(stat)) + (stage - 1) * PercentPerStage + quirk % spread;
        figures[stat] = usual * percent / 100 * (stat == "HP" ? HitPointFactor : 1);
        // Varies the quirk from stat to stat without chance, so a name gives the same figures on
        // each run: 163 becomes 163 / 2 + 9 = 90, which adds 0 to ATK.
        quirk = quirk / 2 + spread;
    }
    return figures;
}

Json ReadCharacter(const Line& line, const Line& role, int stage)
{
    const auto name = NameOf(line);
    // An unknown rarity gives the index past the last name, on which `Grades.at` throws.
    const auto rank = std::ranges::find(RarityNames, line.at("rarity")) - RarityNames.begin();
    const auto& grade = Grades.at(rank);
    const auto path = MarkValue(line, "path");
    const bool ordinary = rank + Common != Hero && path.empty();
    auto skills = Json::array();
    for (const auto& skill : Pieces(line.at("skills"), ','))
        skills.push_back({{"skill_name", skill}});

    // The evolution fields are set as if this type ended its chain; `ReadCharacters` updates them
    // when a further stage turns up.
    return {{"id", MarkValue(line, "id", Slug(name))},
            {"characterName", name},
            {"rarity", rank + Common},
            {"growthType", role.at("growth")},
            {"base_stats", Figures(name, role, grade.baseStat, stage)},
            {"max_stats", Figures(name, role, grade.maxStat, stage)},
            {"character_sprite", Slug(name) + ".png"},
            {"skill_assets", skills},
            {"last_words", line.at("last_words")},
            {"worth", grade.worth * stage},
            {"race", line.at("race")},
            {"gender", line.at("gender")},
            {"tradable", ordinary && !HasMark(line, "bound")},
            {"sacrificable", ordinary},
            {"evolution_stage", stage},
            {"evolution_max_stage", stage},
            {"nextEvolution", ""},
            {"autoattack",
             {{"effects", ReadEffects(role, "effectType")},
              {"pattern", role.at("pattern")},
              {"targets", {{"count", {{"min", 1}, {"max", std::stoi(role.at("targets"))}}}}},
              {"ignoresPosition", role.at("ranged") == "yes"}}},
            {"mounted", HasMark(line, "mounted")},
            {"is_blood_linked", !path.empty()},
            {"blood_linked_path", path}};
}

Json ReadSkill(const Line& line)
{
    const auto targets = Pieces(line.at("targets"));
    const auto chance = Pieces(line.at("chance"));
    // The targets are three words, for scope, position and highest count, and the chance is two
    // percentages. "Allies Adjacent 2" with "30 60" gives 1 to 2 targets, "include_self" false and
    // a probability from 0.3 to 0.6.
    return {
        {"id", Slug(NameOf(line))},
        {"skill_name", NameOf(line)},
        {"description", line.at("description")},
        {"skillType", line.at("type")},
        {"skillGroup", line.at("group")},
        {"skillPattern", line.at("pattern")},
        {"sacrificable", !HasMark(line, "innate")},
        {"ignores_skill_position", HasMark(line, "ranged")},
        {"skillProbability", {{"min", std::stoi(chance.at(0)) / Percent}, {"max", std::stoi(chance.at(1)) / Percent}}},
        {"skillTargets",
         {{"count", {{"min", 1}, {"max", std::stoi(targets.at(2))}}},
          {"scope", targets.at(0)},
          {"position", targets.at(1)},
          {"include_self", targets[0] == "Self" || (targets[0] == "Allies" && targets[1] != "Adjacent")},
          {"random", HasMark(line, "random")}}},
        {"skillEffects", WithSourceStats(ReadEffects(line, "skilleffecttype"))}};
}

Json ReadItem(const Line& line)
{
    auto effects = Json::array();
    for (const auto& text : Pieces(line.at("effects"), ';'))
    {
        // An effect is a type, a number and an optional target, which is null when left out.
        const auto words = Pieces(text);
        effects.push_back({{"effectType", words.at(0)},
                           {"value", Json::parse(words.at(1))},
                           {"target", words.size() > 2 ? Json(words[2]) : Json()}});
    }
    return {{"id", MarkValue(line, "id", Slug(NameOf(line)))},
            {"item_name", NameOf(line)},
            {"description", line.at("description")},
            {"worth", std::stoi(line.at("worth"))},
            {"type", line.at("type")},
            {"tradable", !HasMark(line, "bound")},
            {"giftable", !HasMark(line, "bound")},
            {"itemEffects", effects}};
}

std::vector<Json> ReadAll(const std::string& table, Json (*read)(const Line&))
{
    std::vector<Json> records;
    std::ranges::transform(ReadTable(table), std::back_inserter(records), read);
    return records;
}
} // namespace

std::vector<Json> ReadCharacters()
{
    std::map<std::string, Line> roles;
    for (const auto& role : ReadTable("roles"))
        roles[NameOf(role)] = role;

    std::vector<Json> types;
    int stage = 0;
    for (const auto& line : ReadTable("characters"))
    {
        // A leading ">" makes the line the next stage of the type above it; any other line starts
        // again at stage 1.
        stage = line.at("name").starts_with('>') ? stage + 1 : 1;
        if (stage > 1)
            types.back()["nextEvolution"] = NameOf(line);
        // Runs before the new type is added, so the last `stage - 1` records are its earlier
        // stages: at stage 3, both of them get a highest stage of 3. At stage 1 the span is empty.
        for (auto& earlier : std::span(types).last(stage - 1))
            earlier["evolution_max_stage"] = stage;
        types.push_back(ReadCharacter(line, roles.at(line.at("role")), stage));
    }
    return types;
}

std::vector<Json> ReadSkills()
{
    return ReadAll("skills", ReadSkill);
}

std::vector<Json> ReadItems()
{
    return ReadAll("items", ReadItem);
}
} // namespace Sandbox::Content
