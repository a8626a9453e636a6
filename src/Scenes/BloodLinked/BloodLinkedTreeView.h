#pragma once

#include "DataManager/Models/BloodLinked.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class BloodLinkedNodePrefab;

/// The page of one tree: its nodes, and a line to each from its prerequisites.
class BloodLinkedTreeView : public SceneObject
{
public:
    void RenderTree(const BloodLinkedProgression& progression, BloodLinkedTreeType treeType);
    /// Null for none.
    void ShowSelected(const BloodLinkedUpgradeNode* node) const;
    /// To the top, and the middle of a tree wider than the page.
    void ScrollToRoot() const;

    Event<std::string> OnNodeTapped;

private:
    void DrawLink(Vec2 from, Vec2 to, bool open) const;

    ScrollView page = Self().As<ScrollView>();
    Element tree = Bind("tree");
    Element linkParent = Bind("linkParent");
    Element nodeParent = Bind("nodeParent");
    Template linkPrefab = Bind("linkPrefab");
    Template nodePrefab = Bind("nodePrefab");
    std::vector<std::shared_ptr<BloodLinkedNodePrefab>> nodeEntries;
};
} // namespace Vessalin
