#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The hero's portrait on the map.
class PlayerMarker : public SceneObject
{
public:
    /// Without a hero it keeps the template's picture.
    Task<> Setup();

private:
    Picture heroImage = Bind("heroImage");
};
} // namespace Vessalin
