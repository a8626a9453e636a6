#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"

namespace Vessalin
{
/// One defeated enemy in the captives popup, grey until it is converted.
class CaptivePrefab : public SceneObject
{
public:
    void SetCharacter(const PlayerCharacter& character);
    const std::string& CharacterId() const { return characterId; }
    void SetActive(bool active) const;
    /// A drop of blood falls on the portrait and gives it its colour.
    Task<> PlayBloodConversion();

private:
    Ref<CharacterPortrait> portrait = Bind("portrait");
    Element bloodImage = Bind("bloodImage");
    std::string characterId;
};
} // namespace Vessalin
