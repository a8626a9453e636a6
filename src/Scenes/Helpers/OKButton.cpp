/*
 * Hands a valid selection to the confirmation dialog, with a callback that submits it once the
 * player agrees; otherwise a press only logs.
 */
#include "Scenes/Helpers/OKButton.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(OKButton);

void OKButton::OnCreated()
{
    button.OnClick(this, &OKButton::OnClick);
}

void OKButton::OnClick()
{
    if (!controller)
        Log::Error("Controller, Dialog, or State missing!");
    else if (!controller->State().IsValid())
        Log::Warning("Invalid selection");
    else
        dialog->Open(controller->State(), [this] { return controller->Submit(); });
}
} // namespace Vessalin
