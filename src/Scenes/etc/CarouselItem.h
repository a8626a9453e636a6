#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"

namespace Vessalin
{
/// A tile of a swipe carousel: an owned character or a character type.
class CarouselItem : public SceneObject
{
public:
    void Setup(const Ptr<PlayerCharacter>& playerCharacter);
    void Setup(const Ptr<const CharacterData>& characterData) { portrait->Show(characterData); }
    void Clear() { portrait->Clear(); }

    /// Null on the tile of a type.
    const Ptr<PlayerCharacter>& Character() const { return character; }

private:
    void OnTap(const PointerEvent& event) override;

    Ref<CharacterPortrait> portrait = Bind("portrait");
    Ptr<PlayerCharacter> character;
};
} // namespace Vessalin
