/*
 * Shows a map node's type and state and animates it from a time passed in by the caller. `Setup`
 * must come first, as it stores the resting place and the column that `ShowAt` works from.
 */
#include "Scenes/CampaignScene/Map/NodeView.h"

#include "Scenes/CampaignScene/CampaignRecords.h"

#include <cmath>

namespace Vessalin
{
namespace
{
constexpr double BobHeight = 6;
constexpr double BobSpeed = 2;
constexpr float DimmestGlow = 0.3F;
} // namespace

REGISTER_SCENE_OBJECT(NodeView);

void NodeView::Setup(const NodeData& node, Vec2 place)
{
    column = node.x;
    position = basePos = place;
    Self().SetPosition(place);
    SetType(node.node_type);
    SetLocked();
}

void NodeView::SetType(const std::string& type) const
{
    const bool hasIcon =
        type == NodeType::Enemy || type == NodeType::Reward || type == NodeType::Boss || type == NodeType::Last;
    icon.SetSprite(Sprite::Named("Campaign/" + (hasIcon ? type : "Empty")));
    button.SetText(type);
}

void NodeView::SetState(Color color, bool lit, bool interactable)
{
    pulse = lit;
    // A lit node shows its state by the ring and the glow, and its icon takes the default colour
    // instead.
    icon.SetColor(lit ? Color{} : color);
    ring.SetColor(color);
    glow.SetActive(lit);
    glow.SetColor(color);
    button.SetInteractable(interactable);
}

void NodeView::ShowAt(double seconds)
{
    // The column shifts the phase by one radian each, so neighbouring columns bob out of step. The
    // offset is taken from `basePos`, so it never adds up over frames.
    position = basePos + Vec2{0, static_cast<float>(BobHeight * std::sin(BobSpeed * seconds + column))};
    Self().SetPosition(position);
    if (pulse)
    {
        // The wave is 0 at 0 seconds, 1 at 0.5 and 0 again at 1, so the glow goes from 0.3 to full
        // and back once a second.
        const double triangle = 1 - std::abs(std::fmod(2 * seconds, 2) - 1);
        glow.SetOpacity(Lerp(DimmestGlow, 1, static_cast<float>(triangle)));
    }
}
} // namespace Vessalin
