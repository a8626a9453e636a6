#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The player's standing above the campaign's map, read from the store at each redraw.
class UIHeader : public SceneObject, public Single<UIHeader>
{
public:
    void Refresh();
    void SetEnergy() const;
    void SetMorale() const;
    Task<> SetLevel();
    void SetCoffer() const;
    void SetReliquary() const;
    void SetGold() const;

private:
    void OnFirstFrame() override;

    Label energyText = Bind("energyText");
    Slider energySlider = Bind("energySlider");
    Slider moraleSlider = Bind("moraleSlider");
    Slider xpSlider = Bind("xpSlider");
    Label xpLeftText = Bind("xpLeftText");
    Label levelText = Bind("levelText");
    Label goldText = Bind("goldText");
    Label cofferText = Bind("cofferText");
    Label reliquaryText = Bind("reliquaryText");
};
} // namespace Vessalin
