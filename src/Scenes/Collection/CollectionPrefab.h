#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"

namespace Vessalin
{
/// A cell of the collection.
class CollectionPrefab : public SceneObject
{
public:
    /// Only a discovered type shows its name and answers a tap.
    void Setup(const Ptr<const CharacterData>& data, bool discovered, std::function<void()> action);

private:
    Button button = Self().As<Button>();
    Ref<CharacterPortrait> portrait = Bind("portrait");
    Picture image = Bind("image");
    Label nameText = Bind("nameText");
};
} // namespace Vessalin
