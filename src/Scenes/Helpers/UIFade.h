#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Fades the element that carries it from opaque to clear. The element stays shown.
class UIFade : public SceneObject
{
public:
    Task<> FadeOut();

private:
    float fadeDuration = Setting("fadeDuration", 1.0F);
};
} // namespace Vessalin
