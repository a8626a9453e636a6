#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"

namespace Vessalin
{
/// One entry of a list of characters, or of character types. It takes taps once its portrait has loaded.
class CharacterPickerItem : public SceneObject
{
public:
    Task<> Setup(Ptr<PlayerCharacter> character, std::function<void(const Ptr<PlayerCharacter>&)> onSelect);
    Task<> Setup(Ptr<const CharacterData> data, std::function<void(const Ptr<const CharacterData>&)> onSelect);

private:
    Ref<CharacterPortrait> portrait = Bind("portrait");
    Label levelText = Bind("levelText");
    Button button = Self().As<Button>();
};
} // namespace Vessalin
