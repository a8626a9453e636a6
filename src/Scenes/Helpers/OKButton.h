#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/Helpers/RitualConfirmationDialog.h"
#include "Scenes/etc/ISceneController.h"

namespace Vessalin
{
/// Leads from a ritual's selection to its confirmation. It is red while it is enabled.
class OKButton : public SceneObject
{
public:
    void Enable() const { button.SetInteractable(true); }
    void Disable() const { button.SetInteractable(false); }

private:
    void OnCreated() override;
    void OnClick();

    Button button = Self().As<Button>();
    Ref<ISceneController> controller = Bind("sceneController");
    Deferred<RitualConfirmationDialog> dialog{Bind("ritualDialog"), Bind("screen")};
};
} // namespace Vessalin
