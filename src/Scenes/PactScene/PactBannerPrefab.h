#pragma once

#include "DataManager/Models/Pact.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class PactBannerPrefab : public SceneObject
{
public:
    /// `count` is the number of pulls available.
    void Setup(const Pact& pact, int count);

private:
    Label availableText = Bind("availableText");
    Picture bannerImage = Bind("bannerImage");
    Element costRoot = Bind("costRoot");
    Label costText = Bind("costText");
    Button button = Bind("button");
};
} // namespace Vessalin
