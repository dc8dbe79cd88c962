#pragma once

#include "tools/bake/kit/Assembly.h"

/// What the game walks on and bumps into.
namespace Bake::Places
{

/// Turns the `solid` and `hitbox` notes, and the nodes that lie `around` others, into nodes with a box collider.
/// The place's parts and `stock` must lie in world space.
void AddColliders(Kit::Assembly& place, const std::vector<Kit::Part>& stock);

/// The extent of the solids on the layer "Floor".
[[nodiscard]] Kit::Bounds WalkedBounds(const Kit::Assembly& place);

/// The navigation mesh among the solids, around the first marker that someone stands on.
/// Throws `Kit::ScriptError` for a marker or product that cannot be reached over it.
[[nodiscard]] std::string BakeNavigation(const Kit::Assembly& place);

/// Adds a node, given its place in the world, and answers its index.
int AddNode(Kit::Assembly& place, std::string name, int parent, const Kit::mat4& world, Kit::Values properties = {},
            std::string where = {});

} // namespace Bake::Places
