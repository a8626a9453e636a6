#include "Engine/SceneObject.h"
#include "Engine/Strings.h"

namespace Vessalin
{
/// Writes the value of `slider` into `textComponent` whenever it changes: as energy out of 30 where its `Carries`
/// says `shows: "Energy"`, and otherwise as the share of a level that is still missing.
class SliderText : public SceneObject
{
    void OnCreated() override
    {
        slider.OnValueChanged(this, shows == "Energy" ? &SliderText::textUpdateEnergy : &SliderText::textUpdateXP);
    }

    void textUpdateEnergy(float value) { textComponent.SetText(Strings::FormatFloat(value) + "/30"); }

    void textUpdateXP(float fraction)
    {
        textComponent.SetText(Strings::GroupDigits(RoundHalfEven((1 - fraction) * 100)) + "%");
    }

    Slider slider = Bind("slider");
    Label textComponent = Bind("textComponent");
    std::string shows = Setting<std::string>("shows", "XP");
};

REGISTER_SCENE_OBJECT(SliderText);
} // namespace Vessalin
