/*
 * Reads the static records of characters, skills and items once, on first use, and answers lookups
 * and queries over them. Each kind has one catalogue in a function's static variable, so its
 * records stay in place until the program ends and references to them can be kept. The queries by
 * rarity and by blood-linked path walk the character records and return copies.
 */
#include "sandbox/content/Content.h"

#include "sandbox/content/Records.h"

namespace Sandbox::Content
{
namespace
{
class Catalogue
{
public:
    Catalogue(std::string what, const char* nameKey, std::vector<Json> all)
        : records(std::move(all)), what(std::move(what))
    {
        // The id and the name lead to the same record. Where two records share a key, the later
        // one takes it.
        for (const auto& record : records)
        {
            index[record.at("id")] = &record;
            index[record.at(nameKey)] = &record;
        }
    }

    const Json& Find(const std::string& idOrName) const
    {
        if (!index.contains(idOrName))
            throw Refusal(what + " not found: " + idOrName, 404);
        return *index.at(idOrName);
    }

    // Constant because `index` points at the elements, and adding or moving records would leave
    // those pointers dangling.
    const std::vector<Json> records;

private:
    std::string what;
    std::map<std::string, const Json*> index;
};

const Catalogue& CharacterCatalogue()
{
    static const Catalogue catalogue("Character type", "characterName", ReadCharacters());
    return catalogue;
}

const Catalogue& SkillCatalogue()
{
    static const Catalogue catalogue("Skill", "skill_name", ReadSkills());
    return catalogue;
}

const Catalogue& ItemCatalogue()
{
    static const Catalogue catalogue("Item type", "item_name", ReadItems());
    return catalogue;
}
} // namespace

const std::vector<Json>& Characters()
{
    return CharacterCatalogue().records;
}

const std::vector<Json>& Skills()
{
    return SkillCatalogue().records;
}

const std::vector<Json>& Items()
{
    return ItemCatalogue().records;
}

const Json& Character(const std::string& idOrName)
{
    return CharacterCatalogue().Find(idOrName);
}

const Json& Skill(const std::string& idOrName)
{
    return SkillCatalogue().Find(idOrName);
}

const Json& Item(const std::string& idOrName)
{
    return ItemCatalogue().Find(idOrName);
}

std::vector<std::string> Familiars(int lowestRarity, int highestRarity)
{
    std::vector<std::string> ids;
    for (const auto& type : Characters())
    {
        const int rarity = type.at("rarity");
        // `ReadCharacter` has already cleared "tradable" for heroes, blood-linked types and those
        // marked as bound.
        if (type.at("tradable") && rarity >= lowestRarity && rarity <= highestRarity)
            ids.push_back(type.at("id"));
    }
    return ids;
}

std::map<std::string, std::vector<Json>> BloodPaths()
{
    std::map<std::string, std::vector<Json>> paths;
    for (const auto& type : Characters())
    {
        if (type.at("is_blood_linked"))
            paths[type.at("blood_linked_path")].push_back(type);
    }
    return paths;
}

int MaxLevel(int rarity)
{
    constexpr std::array caps{30, 40, 70, 99, 99, 99, 170};
    // Rarities start at 1, so Common takes caps[0] = 30 and Hero caps[6] = 170. `at` throws for a
    // rarity outside that range.
    return caps.at(rarity - Common);
}
} // namespace Sandbox::Content
