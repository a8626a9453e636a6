#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/Formation/BrigadeRenderState.h"

namespace Vessalin
{
class BrigadeView;

/// One opponent of the tournament: the name, the level and the brigade.
class TBrigadePrefab : public SceneObject
{
public:
    /// Draws the brigade in the background.
    void Setup(BrigadeRenderState brigadeState, const std::string& username, int level);

private:
    Ref<BrigadeView> brigadeView = Bind("brigadeView");
    Label usernameText = Bind("usernameText");
    Label levelText = Bind("levelText");
};
} // namespace Vessalin
