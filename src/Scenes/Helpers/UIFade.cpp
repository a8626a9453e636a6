/*
 * Fades an element by setting its opacity to one minus the progress.
 */
#include "Scenes/Helpers/UIFade.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(UIFade);

Task<> UIFade::FadeOut()
{
    co_await Animate(fadeDuration, [this](float progress) { Self().SetOpacity(1 - progress); });
}
} // namespace Vessalin
