#include "Scenes/CharacterView/SpriteLookups.h"

#include "DataManager/StaticDataManager.h"
#include "Engine/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Vessalin
{
namespace
{
constexpr int MostStars = 4;
constexpr std::array Races{"paragon", "champion",  "highlander", "darklander", "westerner", "easterner",
                           "ape",     "lizardman", "dwarf",      "goblin",     "undead",    "imperialarmy"};

/// The race's picture name, or an empty text for a race without one.
std::string KnownRace(std::string_view race)
{
    const auto name = Strings::ToLower(Strings::Trim(race));
    return std::ranges::count(Races, name) > 0 ? name : "";
}
} // namespace

REGISTER_SERVICE(RarityImages);
REGISTER_SERVICE(StarsImages);
REGISTER_SERVICE(RaceImages);
REGISTER_SERVICE(GenderImages);

Sprite RarityImages::GetRaritySprite(Rarity rarity) const
{
    const bool known = rarity >= Rarity::Common && rarity <= Rarity::Hero;
    return Sprite::Named("Rarity/" + ToString(known ? rarity : Rarity::Common));
}

Sprite StarsImages::GetStarSprite(int stars, int maxStars) const
{
    const bool known = stars >= 1 && stars <= maxStars && maxStars <= MostStars;
    return Sprite::Named(known ? fmt::format("Stars/{}of{}", stars, maxStars) : "Stars/1of1");
}

Sprite StarsImages::GetStarSprite(const CharacterData& characterData) const
{
    return GetStarSprite(characterData.evolution_stage, characterData.evolution_max_stage);
}

Sprite StarsImages::GetStarSprite(const PlayerCharacter& character) const
{
    if (const auto data = StaticDataManager::Instance()->Characters().Get(character.character_data_id))
        return GetStarSprite(*data);
    Log::Error("StarsImages: missing CharacterData for character_data_id '{}'.", character.character_data_id);
    return {};
}

Sprite RaceImages::GetRaceSprite(std::string_view race) const
{
    const auto name = KnownRace(race);
    return Sprite::Named("Race/" + (name.empty() ? Races.front() : name));
}

std::string RaceName(std::string_view race)
{
    auto name = KnownRace(race);
    if (name == "imperialarmy")
        return "Imperial Army";
    if (!name.empty())
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

Sprite GenderImages::GetGenderSprite(std::string_view gender) const
{
    if (gender == "M")
        return Sprite::Named("Gender/Male");
    return Sprite::Named(gender == "F" ? "Gender/Female" : "Gender/Other");
}
} // namespace Vessalin
