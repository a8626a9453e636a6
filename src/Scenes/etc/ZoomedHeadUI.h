#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Which part of a full-body picture holds the head, in fractions measured from its lower left corner.
struct HeadCrop
{
    float verticalFocus = 0.85F;
    float horizontalFocus = 0.5F;
    float heightFraction = 0.8F;
    float widthFraction = 0.4F;

    Rect In(Vec2 textureSize) const;
};

/// Shows the head crop of a portrait in the picture that carries it; `ZoomedHead` in QML.
class ZoomedHeadUI : public SceneObject
{
public:
    /// No sprite leaves the picture shown before.
    void SetSprite(const Sprite& sprite);

private:
    HeadCrop crop{.verticalFocus = Setting("verticalFocus", HeadCrop().verticalFocus),
                  .horizontalFocus = Setting("horizontalFocus", HeadCrop().horizontalFocus),
                  .heightFraction = Setting("heightFraction", HeadCrop().heightFraction),
                  .widthFraction = Setting("widthFraction", HeadCrop().widthFraction)};
};
} // namespace Vessalin
