#pragma once

#include "tools/bake/core/Cache.h"

namespace Bake
{

/// Cache keys by recipe name.
using RecipeKeys = std::map<std::string, std::string>;

/// The outputs that the bundles in `folder` were last made of.
[[nodiscard]] RecipeKeys ReadRecipeKeys(const std::string& folder);

/// Joins the cached outputs into bundles and a manifest, and writes only what changed. `hasEveryRecipe` says whether
/// `keys` names every recipe there is. If so, and the cache holds the output of each, the bundles that no recipe makes
/// are removed. Else the bundles that the folder's manifest lists stay, and keep the files that the recipes at hand
/// do not make anew.
void WriteBundles(const RecipeKeys& keys, bool hasEveryRecipe, const Cache& cache, const std::string& folder);

} // namespace Bake
