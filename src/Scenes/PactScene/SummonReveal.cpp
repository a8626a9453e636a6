/*
 * Animates the reveal of one character, frame by frame, until its time is up or the player taps.
 * Play sets the length by rarity and awaits frames, and Pose turns the progress into scales and
 * rotations.
 */
#include "Scenes/PactScene/SummonReveal.h"

#include "DataManager/AudioManager.h"
#include "Scenes/CharacterView/CharacterPortrait.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
constexpr float CommonSeconds = 0.9F;
constexpr float SecondsPerRarity = 0.15F;
// The portrait grows between these two points of the reveal.
constexpr float RiseBegins = 0.35F;
constexpr float RiseEnds = 0.7F;
} // namespace

REGISTER_SCENE_OBJECT(SummonReveal);

void SummonReveal::OnCreated()
{
    skipArea.OnClick(this, [this] { skipped = true; });
    Self().Hide();
}

Task<> SummonReveal::Play(Ptr<const CharacterData> data)
{
    if (!data)
        co_return;
    // The clamp keeps an out-of-range rarity from stretching the reveal. A rank of 2 lasts 0.9 +
    // 0.15 * 2 = 1.2 seconds.
    const int rank = static_cast<int>(std::clamp(data->rarity, Rarity::Common, Rarity::Hero)) - 1;
    const float seconds = CommonSeconds + SecondsPerRarity * static_cast<float>(rank);
    // Cleared for each play, or a tap on the last reveal would skip this one too.
    skipped = false;
    portrait->Show(data);
    Self().Set("rank", rank);
    Self().Show();
    AudioManager::Instance()->PlaySfx(SfxId::Summon);
    for (float elapsed = 0; elapsed < seconds && !skipped; elapsed += co_await NextFrame())
        Pose(elapsed / seconds);
    Self().Hide();
}

// The circle opens over the first 35% and the portrait rises from 35% to 70%: at 0.525 the rise
// input is 0.175 / 0.35 = 0.5. Inputs run below 0 and above 1, so this relies on SmoothStep
// holding its end values.
void SummonReveal::Pose(float progress) const
{
    const float opening = SmoothStep(progress / RiseBegins);
    const float rise = SmoothStep((progress - RiseBegins) / (RiseEnds - RiseBegins));
    circle.SetScale(opening);
    circle.SetRotation(progress * 180);
    light.SetScale(0.4F * opening + 0.9F * rise);
    light.SetRotation(progress * -60);
    portrait->Self().SetScale(rise);
}
} // namespace Vessalin
