#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// A character's picture with its rarity frame, stars and level: declare `CharacterPortrait { id: portrait }` and
/// bind it as a `Ref<CharacterPortrait>`. The tasks end when the picture is shown, and need not be awaited; the
/// latest call wins.
class CharacterPortrait : public SceneObject
{
public:
    /// A character of an unknown type leaves it empty.
    Task<> Show(const PlayerCharacter& character);
    /// A type has no level, unless one is given.
    Task<> Show(Ptr<const CharacterData> data, std::optional<int> level = std::nullopt);
    void Clear();
    void SetTint(Color tint) const { characterImage.SetColor(tint); }

private:
    Picture characterImage = Bind("characterImage");
    Picture rarityImage = Bind("rarityImage");
    Picture starsImage = Bind("starsImage");
    Label levelText = Bind("portraitLevelText");
    Ptr<const CharacterData> shown;
};
} // namespace Vessalin
