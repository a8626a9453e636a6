#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
struct VessalinEvent;

/// The buttons below the campaign's map. They take no taps before `Setup`.
class UIFooter : public SceneObject, public Single<UIFooter>
{
public:
    /// Takes the running event, or null.
    void Setup(const VessalinEvent* event) const;
    void SetGoButton(bool enabled) const { goButton.SetInteractable(enabled); }
    /// Offers the pending battle in place of the go button.
    void SetGoBattleButton(bool enabled) const { battleOverlayButton.SetActive(enabled); }

private:
    Button menuButton = Bind("menuButton");
    Button mapButton = Bind("mapButton");
    Button goButton = Bind("goButton");
    Button battleButton = Bind("battleButton");
    Button eventButton = Bind("eventButton");
    Button battleOverlayButton = Bind("battleOverlayButton");
};
} // namespace Vessalin
