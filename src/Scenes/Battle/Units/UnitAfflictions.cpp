// How a tile shows afflictions.

#include "Engine/Strings.h"
#include "Scenes/Battle/Units/BattlePalette.h"
#include "Scenes/Battle/Units/BattleUnitView.h"

namespace Vessalin
{
using namespace BattlePalette;
using enum AfflictionType;

namespace
{
// Returns no colour for an unlisted kind rather than a default, because the callers differ:
// GetAfflictionColor falls back to red, PlayAffliction to white and another emblem.
std::optional<Color> ColorOf(AfflictionType affliction)
{
    switch (affliction)
    {
    case Poison:
    case Envenom:
        return Purple;
    case Paralyze:
        return Yellow;
    case Freeze:
        return Color{0, 0, 1};
    case Disable:
        return Cyan;
    case Silence:
        return Color{0.5F, 0.5F, 1};
    case Blind:
        return Grey;
    case Burn:
        return Red;
    case Confuse:
        return Green;
    case Sleep:
        return Color{0, 0.5F, 1};
    case Bleed:
        return DarkRed;
    default:
        return std::nullopt;
    }
}
} // namespace

Color BattleUnitView::GetAfflictionColor(AfflictionType affliction)
{
    return ColorOf(affliction).value_or(Red);
}

// Unlike the HP effects, this also plays without a battleCharacter and then merely skips recording
// the affliction.
Task<> BattleUnitView::PlayAffliction(AfflictionType affliction)
{
    const auto color = ColorOf(affliction);
    if (battleCharacter)
        battleCharacter->Afflictions.insert(affliction);
    // Set before the effect starts, so that its flashes fade to this tint. It stays until a cure
    // or another effect replaces it; a second affliction overrides the first one's colour.
    animator->SetRestingTint(color.value_or(White));
    // A kind that this client does not know has no colour, and no emblem of its own either.
    Announce(Strings::ToUpper(ToString(affliction)), ToString(color ? affliction : Death), color.value_or(White));

    switch (affliction)
    {
    case Poison:
    case Envenom:
        return PoisonEffect();
    case Paralyze:
        return LightningEffect();
    case Freeze:
        return FreezeEffect();
    case Burn:
        return animator->Flash(BurnOrange, 0.2F);
    case Confuse:
        return ConfusionEffect();
    case Sleep:
        return SleepEffect();
    case Bleed:
        return animator->Shake(0.15F, 5);
    default:
        return animator->Pulse();
    }
}

// Clears all recorded afflictions at once, whichever one the event was about.
Task<> BattleUnitView::PlayRemoveAffliction()
{
    if (battleCharacter)
        battleCharacter->Afflictions.clear();
    animator->SetRestingTint(originalColor);
    return AnnounceWithPulse("CURED", "Cure", White);
}

// Repeats the stars of the affliction without recording it again or touching the resting tint.
Task<> BattleUnitView::PlayConfused()
{
    return ConfusionEffect();
}

// Also waits after the last bubble, so the effect lasts about 0.24 s.
Task<> BattleUnitView::PoisonEffect()
{
    for (int bubble = 0; bubble < 3; ++bubble)
    {
        overlays->SpawnMote("●", Purple);
        co_await DelayRealtime(0.08);
    }
}

// Six flashes of 0.06 s make 0.36 s; each fades back to the resting tint before the next begins.
Task<> BattleUnitView::LightningEffect()
{
    for (int jolt = 0; jolt < 3; ++jolt)
    {
        co_await animator->Flash(White, 0.06F);
        co_await animator->Flash(Yellow, 0.06F);
    }
}

// The snowflake follows the flash and is not waited for.
Task<> BattleUnitView::FreezeEffect()
{
    co_await animator->Flash(FrostBlue, 0.3F);
    overlays->SpawnMote("❄", White);
}

// The two shakes set the pace, 0.24 s in all.
Task<> BattleUnitView::ConfusionEffect()
{
    for (int star = 0; star < 2; ++star)
    {
        overlays->SpawnMote("★", Yellow);
        co_await animator->Shake(0.12F, 4);
    }
}

// One letter rises before the pulse and one after it; the task ends without waiting for the
// second.
Task<> BattleUnitView::SleepEffect()
{
    overlays->SpawnMote("Z", White);
    co_await animator->Pulse();
    overlays->SpawnMote("Z", White);
}
} // namespace Vessalin
