#pragma once

#include "Engine/SceneObject.h"

#include <set>

namespace Vessalin
{
/// What appears over and around a tile and fades by itself; nobody waits for any of it.
class UnitOverlays : public SceneObject
{
public:
    /// A text that rises from the tile, below any of its earlier ones that are still there.
    void SpawnText(std::string value, Color color) { FloatInFreeLine(std::move(value), color); }
    /// A single sign such as "★", which rises from anywhere on the portrait.
    void SpawnMote(std::string sign, Color color);
    /// The emblem "Battle/Sign/<name>" flares up over the portrait.
    void Flare(const std::string& name, Color color) { FlareAt(Centre(), name, color); }
    /// A missile that reaches the target after that time and bursts on it.
    Task<> Launch(Vec2 target, float seconds);
    /// Spins behind the tile for that time.
    Task<> ShowMagicCircle(float seconds);

    /// Of the portrait, in the space that all tiles share.
    Vec2 Centre() const { return face.PositionIn(effectsLayer); }
    /// The line, counted downwards, for a new text: below all that are still there, unless that is too far down
    /// and a higher one is free.
    static int FreeLine(const std::set<int>& linesInUse);

private:
    Task<> FloatInFreeLine(std::string value, Color color);
    Task<> Float(std::string value, Color color, Vec2 start);
    Task<> FlareAt(Vec2 place, std::string name, Color color);

    Element face = Bind("face");
    /// Above both brigades, so that no neighbour covers a text.
    Element effectsLayer = Bind("effectsLayer");
    Element floatingTextAnchor = Bind("floatingTextAnchor");
    Template floatingTextPrefab = Template::Named("FloatingText");
    Template flarePrefab = Template::Named("BattleFlare");
    Template missilePrefab = Template::Named("MagicMissile");
    Template magicCirclePrefab = Template::Named("MagicCircle");
    std::set<int> linesInUse;
};
} // namespace Vessalin
