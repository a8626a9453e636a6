/*
 * Fills the view of one tree node and reports taps on it. Setup copies the node's id and sets the
 * marks and the picture, while the click handler passes on that stored id. The picture's name
 * comes from NodePictures and is looked up among the built-in sprites.
 */
#include "Scenes/BloodLinked/BloodLinkedNodePrefab.h"

#include "DataManager/StaticDataManager.h"
#include "Scenes/BloodLinked/NodePictures.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BloodLinkedNodePrefab);

void BloodLinkedNodePrefab::OnCreated()
{
    nodeButton.OnClick(this, [this] {
        // The id is empty until Setup has run, and a tap before that is dropped.
        if (!nodeId.empty())
            onSelectClick.Raise(nodeId);
    });
}

void BloodLinkedNodePrefab::Setup(const BloodLinkedUpgradeNode& node, std::optional<Vec2> position)
{
    // Stored first, since the button text and both warnings use it.
    nodeId = node.nodeId;
    nodeButton.SetText(nodeId);
    if (position)
        Self().SetPosition(*position);
    else
        Log::Warning("Node {} has no grid coordinates.", nodeId);
    availableMark.SetActive(node.IsAvailable());
    lockedMark.SetActive(node.IsLocked());
    ApplyNodeImage(node);
}

void BloodLinkedNodePrefab::ApplyNodeImage(const BloodLinkedUpgradeNode& node) const
{
    const auto skill = StaticDataManager::Instance()->Skills().Get(node.skillDataId);
    const auto name = NodePictures::ResolveSpriteName(node, skill.get());
    // With no name, or no sprite of that name, the image keeps what it already shows.
    if (name.empty())
        return;
    if (Sprite::Exists(NodePictures::NODE_SPRITE_PATH + name))
        nodeImage.SetSprite(Sprite::Named(NodePictures::NODE_SPRITE_PATH + name));
    else
        Log::Warning("Blood-linked node sprite not found: {}.png (Node: {})", name, nodeId);
}
} // namespace Vessalin
