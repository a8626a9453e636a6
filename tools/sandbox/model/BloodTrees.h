#pragma once

#include "sandbox/World.h"

/// The two trees of a blood-linked familiar. What it has purchased is in the table "blood_nodes", by character.
namespace Sandbox::BloodTrees
{
/// The nodes of both trees as the client is sent them, their states worked out anew.
Json Nodes(World& world, const Json& character);
/// The verdict on the next evolution.
Json Evolution(World& world, const Json& character);

/// Marks the node, and gives the character what it grants or takes that back.
void SetPurchased(World& world, Json& character, const Json& node, bool purchased);
} // namespace Sandbox::BloodTrees
