#pragma once

#include "assets/Recipe.h"

namespace Vessalin::Art
{
/// Sky, stars, moon and layered ridges.
///
///     sky=top,middle,horizon     moon=x,y,radius (fractions; none without it)     moonlight=colour
///     landmark=glyph     at=x,width (fractions)     horizon=0.6     rough=1     stars=140     seed=1
///     size=1080,2400 (a screen shows the middle 1920 at least)
QImage RenderBackdrop(const Recipe& recipe);
} // namespace Vessalin::Art
