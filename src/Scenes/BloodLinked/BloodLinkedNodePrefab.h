/*
 * Declares a node's view, which copies the id and keeps no reference to the model node. Its owner
 * subscribes to the tap event, calls Setup, and later finds the view to mark by comparing NodeId.
 */
#pragma once

#include "DataManager/Models/BloodLinked.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The view of one tree node.
class BloodLinkedNodePrefab : public SceneObject
{
public:
    void Setup(const BloodLinkedUpgradeNode& node, std::optional<Vec2> position);
    void SetSelected(bool value) const { selectionIndicator.SetActive(value); }
    const std::string& NodeId() const { return nodeId; }

    Event<std::string> onSelectClick;

private:
    void OnCreated() override;
    void ApplyNodeImage(const BloodLinkedUpgradeNode& node) const;

    Button nodeButton = Self().As<Button>();
    Picture nodeImage = Bind("nodeImage");
    Element selectionIndicator = Bind("selectionIndicator");
    Element availableMark = Bind("availableMark");
    Element lockedMark = Bind("lockedMark");
    // Empty until Setup; taps are not raised while it is.
    std::string nodeId;
};
} // namespace Vessalin
