#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The icon of one stat or one kind of ward on a tile.
class BuffPrefab : public SceneObject
{
public:
    void SetImage(Sprite sprite) const { buffImage.SetSprite(std::move(sprite)); }
    /// The sum of a stat's modifiers, which decides between its two pictures.
    int GetAmount() const { return amount; }
    void SetAmount(int value) { amount = value; }
    int AddAmount(int value) { return amount = Saturate(static_cast<long long>(amount) + value); }

private:
    Picture buffImage = Bind("buffImage");
    int amount = 0;
};
} // namespace Vessalin
