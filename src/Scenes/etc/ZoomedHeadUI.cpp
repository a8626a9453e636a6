/*
 * Cuts a region around a focus point out of a portrait and shows it, sized in fractions of the
 * texture.
 */
#include "Scenes/etc/ZoomedHeadUI.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
int StartOf(int extent, float focus, float whole)
{
    const int start = RoundHalfEven(focus * whole - static_cast<float>(extent) / 2);
    // Keeps the crop inside the texture: at height 1000 the defaults give an extent of 800 and a
    // start of 450, which is lowered to 200.
    return std::clamp(start, 0, std::max(0, static_cast<int>(whole) - extent));
}
} // namespace

REGISTER_SCENE_OBJECT(ZoomedHeadUI);

Rect HeadCrop::In(Vec2 textureSize) const
{
    const int width = RoundHalfEven(widthFraction * textureSize.x);
    const int height = RoundHalfEven(heightFraction * textureSize.y);
    return {StartOf(width, horizontalFocus, textureSize.x), StartOf(height, verticalFocus, textureSize.y), width,
            height};
}

void ZoomedHeadUI::SetSprite(const Sprite& sprite)
{
    if (!sprite)
        return;
    const auto targetImage = Self().As<Picture>();
    targetImage.SetSprite(sprite.Cropped(crop.In(sprite.TextureSize())));
    targetImage.Show();
}
} // namespace Vessalin
