/*
 * Turns a character's rarity, stars, race and gender into picture names. A value outside the known
 * ones is swapped for a default before the name is built. Race picture and race text both go
 * through FindRace, so they accept the same spellings.
 */
#include "Scenes/CharacterView/SpriteLookups.h"

#include "DataManager/StaticDataManager.h"
#include "Engine/Strings.h"

#include <algorithm>
#include <array>

namespace Vessalin
{
namespace
{
constexpr int MostStars = 4;

struct Race
{
    std::string_view key;
    std::string_view name;
};

// Keys are in lower case, because FindRace lowers its input before comparing, and they also form
// the last part of the picture's name. The first entry supplies the picture for an unknown race,
// so the order matters there.
constexpr std::array Races{
    Race{"paragon", "Paragon"},
    Race{"champion", "Champion"},
    Race{"highlander", "Highlander"},
    Race{"darklander", "Darklander"},
    Race{"westerner", "Westerner"},
    Race{"easterner", "Easterner"},
    Race{"ape", "Ape"},
    Race{"lizardman", "Lizardman"},
    Race{"dwarf", "Dwarf"},
    Race{"goblin", "Goblin"},
    Race{"undead", "Undead"},
    Race{"imperialarmy", "Imperial Army"},
};

/// Null for a race that has no picture.
const Race* FindRace(std::string_view race)
{
    // " Dwarf " is found as dwarf, while "Imperial Army" is not, since its inner space remains.
    const auto key = Strings::ToLower(Strings::Trim(race));
    const auto* found = std::ranges::find(Races, key, &Race::key);
    return found == Races.end() ? nullptr : found;
}
} // namespace

REGISTER_SERVICE(RarityImages);
REGISTER_SERVICE(StarsImages);
REGISTER_SERVICE(RaceImages);
REGISTER_SERVICE(GenderImages);

Sprite RarityImages::GetRaritySprite(Rarity rarity) const
{
    // The check relies on Common being the lowest value of Rarity and Hero the highest.
    const bool known = rarity >= Rarity::Common && rarity <= Rarity::Hero;
    return Sprite::Named("Rarity/" + ToString(known ? rarity : Rarity::Common));
}

Sprite StarsImages::GetStarSprite(int stars, int maxStars) const
{
    // 3 of 4 gives "Stars/3of4", while 0 of 4, 3 of 2 and 1 of 5 all fall back to "Stars/1of1".
    const bool known = stars >= 1 && stars <= maxStars && maxStars <= MostStars;
    return Sprite::Named(known ? fmt::format("Stars/{}of{}", stars, maxStars) : "Stars/1of1");
}

Sprite StarsImages::GetStarSprite(const CharacterData& characterData) const
{
    return GetStarSprite(characterData.evolution_stage, characterData.evolution_max_stage);
}

Sprite StarsImages::GetStarSprite(const PlayerCharacter& character) const
{
    const auto data = StaticDataManager::Instance()->TypeOf(character);
    return data ? GetStarSprite(*data) : Sprite();
}

Sprite RaceImages::GetRaceSprite(std::string_view race) const
{
    const auto* found = FindRace(race);
    return Sprite::Named("Race/" + std::string((found ? *found : Races.front()).key));
}

std::string RaceName(std::string_view race)
{
    const auto* found = FindRace(race);
    return found ? std::string(found->name) : "";
}

Sprite GenderImages::GetGenderSprite(std::string_view gender) const
{
    // Compared exactly, unlike a race: "m" gets the Other picture.
    if (gender == "M")
        return Sprite::Named("Gender/Male");
    return Sprite::Named(gender == "F" ? "Gender/Female" : "Gender/Other");
}
} // namespace Vessalin
