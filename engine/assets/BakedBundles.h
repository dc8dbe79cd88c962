#pragma once

#include <string>

namespace Engine
{

class World;

/// The folder of this checkout's own baked bundles: the one named after the bundle version in its settings.
[[nodiscard]] std::string BakedBundleFolder();

/// For tools and tests: steps the world until one of this checkout's own baked bundles is there for `Bundles::Get`.
/// Throws `Base::MissingItemError` when it cannot be loaded.
void LoadBakedBundle(World& world, const std::string& bundle);

} // namespace Engine
