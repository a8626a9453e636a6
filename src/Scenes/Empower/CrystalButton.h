#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Adds one crystal of its type to the ritual.
class CrystalButton : public SceneObject
{
public:
    void SetCount(int owned, int applied, int selected) const;

    const Button button = Self().As<Button>();

private:
    Label countText = Bind("countText");
    Label appliedText = Bind("appliedText");
    Slider appliedBar = Bind("appliedBar");
};
} // namespace Vessalin
