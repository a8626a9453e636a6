#include "Scenes/Battle/Replay/BattleReplayManager.h"
#include "Scenes/Battle/Replay/BattleTiming.h"

namespace Vessalin
{
/// Switches the replay between its two speeds. It shows the one in force, which an earlier battle may have chosen.
class SpeedButton : public SceneObject
{
    static constexpr float NormalSpeed = 1;
    static constexpr float FastSpeed = 1.5F;

    static bool IsFast() { return BattleTiming::Instance()->SpeedMultiplier != NormalSpeed; }

    void OnCreated() override
    {
        button.OnClick(this, &SpeedButton::ToggleSpeed);
        ShowSpeed();
    }

    void ToggleSpeed()
    {
        BattleReplayManager::SetSpeed(IsFast() ? NormalSpeed : FastSpeed);
        ShowSpeed();
    }

    void ShowSpeed() const
    {
        button.SetText(IsFast() ? "1.5x" : "1x");
        button.SetSelected(IsFast());
    }

    Button button = Self().As<Button>();
};

REGISTER_SCENE_OBJECT(SpeedButton);
} // namespace Vessalin
