#pragma once

#include "DataManager/Models/CharacterData.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class CharacterPortrait;

/// The moment before a summoned character's card: a circle turns, and the portrait rises out of its light.
class SummonReveal : public SceneObject
{
public:
    /// A tap cuts it short. Nothing is shown for a null type.
    Task<> Play(Ptr<const CharacterData> data);

private:
    void OnCreated() override;
    void Pose(float progress) const;

    Button skipArea = Bind("skipArea");
    Element circle = Bind("circle");
    Picture light = Bind("light");
    Ref<CharacterPortrait> portrait = Bind("portrait");
    bool skipped = false;
};
} // namespace Vessalin
