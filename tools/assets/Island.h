#pragma once

#include "assets/Recipe.h"

namespace Vessalin::Art
{
/// A chart of a land in the sea, strewn with glyphs, and with a gold frame of the width `frame` if that is given.
///
///     sea=deep,shallow     land=north,south     marks=glyph,glyph,...     size=1016,1480     seed=1     frame=width
QImage RenderIsland(const Recipe& recipe);
} // namespace Vessalin::Art
