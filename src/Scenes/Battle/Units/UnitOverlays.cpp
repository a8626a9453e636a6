/*
 * Plays short effects over a tile: rising texts, flares, a missile and a spinning circle. Each
 * effect makes its element from a template, holds a guard that destroys it, and then animates it
 * in a coroutine. Texts from SpawnText also reserve a line in a shared set while they are visible,
 * which keeps simultaneous ones apart. Positions are taken in the space of the element's parent,
 * which is the shared effects layer for all but the circle.
 */
#include "Scenes/Battle/Units/UnitOverlays.h"

#include "Scenes/Battle/Units/BattlePalette.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(UnitOverlays);

namespace
{
constexpr float TextStartScale = 0.65F;
constexpr float RiseSeconds = 0.25F;
constexpr float RiseHeight = 18;
constexpr float DriftSeconds = 0.65F;
constexpr float DriftHeight = 25;
constexpr float HoldSeconds = 0.5F;
constexpr float LineHeight = 84;
constexpr int DeepestLine = 3;
constexpr float MoteSpread = 55;

constexpr float FlareSeconds = 0.75F;
constexpr float CircleGrowSeconds = 0.15F;
constexpr float CircleDegreesPerSecond = 360;

/// Removes the element when the block ends, also when the tile goes first.
auto Temporary(const Element& element)
{
    // The result must be kept in a named local, since a discarded guard would destroy the element
    // at once.
    return Finally([element] { element.Destroy(); });
}
} // namespace

void UnitOverlays::SpawnMote(std::string sign, Color color)
{
    Float(std::move(sign), color, Centre() + Random::InsideUnitCircle() * MoteSpread);
}

int UnitOverlays::FreeLine(const std::set<int>& linesInUse)
{
    // An older text has risen further than a new one, so the two can only draw apart when the new one is below.
    int line = linesInUse.empty() ? 0 : *linesInUse.rbegin() + 1;
    if (line >= DeepestLine)
        for (line = 0; linesInUse.contains(line);)
            ++line;
    return line;
}

Task<> UnitOverlays::FloatInFreeLine(std::string value, Color color)
{
    const int line = FreeLine(linesInUse);
    // Reserved before the wait, so that a text spawned meanwhile sees the line as taken. It is
    // given back once the text is gone.
    linesInUse.insert(line);
    const Vec2 below{0, LineHeight * static_cast<float>(line)};
    co_await Float(std::move(value), color, floatingTextAnchor.PositionIn(effectsLayer) - below);
    linesInUse.erase(line);
}

Task<> UnitOverlays::Float(std::string value, Color color, Vec2 start)
{
    const auto text = floatingTextPrefab.Instantiate(effectsLayer).As<Label>();
    const auto removal = Temporary(text);
    text.SetText(value);
    text.SetColor(color);
    text.Set("column", Self().Size().x);

    // The three phases run one after another, 1.4 seconds in all. The text rises 18, drifts 25
    // more, then stays at 43 while it fades.
    co_await Animate(RiseSeconds, [=](float progress) {
        text.SetPosition(start + Vec2{0, RiseHeight * progress});
        text.SetScale(Lerp(TextStartScale, 1, progress));
    });
    co_await Animate(DriftSeconds,
                     [=](float progress) { text.SetPosition(start + Vec2{0, RiseHeight + DriftHeight * progress}); });
    co_await Animate(HoldSeconds, [=](float progress) { text.Set("fade", 1 - progress * progress * progress); });
}

Task<> UnitOverlays::FlareAt(Vec2 place, std::string name, Color color)
{
    const auto flare = flarePrefab.Instantiate(effectsLayer).As<Picture>();
    const auto removal = Temporary(flare);
    flare.SetSprite(Sprite::Named("Battle/Sign/" + name));
    flare.SetColor(color);
    flare.SetPosition(place);
    co_await Animate(FlareSeconds, [=](float progress) { flare.Set("progress", progress); });
}

Task<> UnitOverlays::Launch(Vec2 target, float seconds)
{
    const auto from = Centre();
    const auto missile = missilePrefab.Instantiate(effectsLayer);
    const auto removal = Temporary(missile);
    missile.SetRotation((target - from).Degrees());
    co_await Animate(seconds, [=](float progress) {
        // The cube makes the missile start slowly and speed up: at half the time it has covered an
        // eighth of the way.
        const float travelled = progress * progress * progress;
        missile.SetPosition(Lerp(from, target, travelled));
        missile.Set("progress", progress);
    });
    // Not awaited, so Launch ends at the impact and not when the flare has burnt out.
    FlareAt(target, "Blast", BattlePalette::FocusViolet);
}

Task<> UnitOverlays::ShowMagicCircle(float seconds)
{
    const auto circle = magicCirclePrefab.Instantiate(Self().Parent());
    const auto removal = Temporary(circle);
    circle.SetPosition(face.PositionIn(Self().Parent()));
    co_await Animate(seconds, [=](float progress) {
        // Growth goes by seconds and not by progress, so it takes 0.15 seconds however long the
        // circle stays. At 0.075 seconds it has half its size and has turned 27 degrees.
        const float elapsed = progress * seconds;
        circle.SetRotation(CircleDegreesPerSecond * elapsed);
        circle.SetScale(Clamp01(elapsed / CircleGrowSeconds));
    });
}
} // namespace Vessalin
