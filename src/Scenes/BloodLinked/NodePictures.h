#pragma once

#include "DataManager/Models/BloodLinked.h"
#include "DataManager/Models/SkillData.h"

/// Which built-in picture a tree node wears.
namespace Vessalin::NodePictures
{
constexpr auto NODE_SPRITE_PATH = "Scenes/BloodCrypt/Nodes/";

/// Empty when the node has none. `skill` is the node's static skill, or null.
std::string ResolveSpriteName(const BloodLinkedUpgradeNode& node, const SkillData* skill);
} // namespace Vessalin::NodePictures
