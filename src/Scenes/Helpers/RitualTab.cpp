/*
 * Turns a button into a tab: when its scene setting names the current scene it shows as selected,
 * otherwise a tap loads that scene.
 */
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Leads from one ritual to another.
class RitualTab : public SceneObject
{
    void OnCreated() override
    {
        if (scene == Scenes::CurrentName())
            button.SetSelected(true);
        else
            button.OnClick(this, [this] { Scenes::Load(scene); });
    }

    Button button = Self().As<Button>();
    std::string scene = Setting<std::string>("scene", "");
};

REGISTER_SCENE_OBJECT(RitualTab);
} // namespace Vessalin
