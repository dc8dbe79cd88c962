#pragma once

#include "tools/bake/core/Cache.h"

namespace Bake
{

/// Cache keys by recipe name.
using RecipeKeys = std::map<std::string, std::string>;

/// The outputs that the bundles in `folder` were last made of.
[[nodiscard]] RecipeKeys ReadRecipeKeys(const std::string& folder);

/// Joins the cached outputs into bundles and a manifest. Writes only what changed, and removes bundles that are gone.
void WriteBundles(const RecipeKeys& keys, const Cache& cache, const std::string& folder);

} // namespace Bake
