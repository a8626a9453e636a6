#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Engine/SceneObject.h"

// The pictures that mark a character. Each lookup has a picture for values that it does not know.

namespace Vessalin
{
class RarityImages : public SceneObject, public Single<RarityImages>
{
public:
    /// A hollow frame, to be stretched over a portrait.
    Sprite GetRaritySprite(Rarity rarity) const;
};

class StarsImages : public SceneObject, public Single<StarsImages>
{
public:
    /// A row of stars, four times as wide as it is high.
    Sprite GetStarSprite(int stars, int maxStars) const;
    Sprite GetStarSprite(const CharacterData& characterData) const;
    /// No picture when the character's type is unknown.
    Sprite GetStarSprite(const PlayerCharacter& character) const;
};

class RaceImages : public SceneObject, public Single<RaceImages>
{
public:
    Sprite GetRaceSprite(std::string_view race) const;
};

/// The race as the player reads it, for the races that have a picture; empty for any other.
std::string RaceName(std::string_view race);

class GenderImages : public SceneObject, public Single<GenderImages>
{
public:
    Sprite GetGenderSprite(std::string_view gender) const;
};
} // namespace Vessalin
