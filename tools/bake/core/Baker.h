#pragma once

#include "tools/bake/core/Recipe.h"

#include <iosfwd>

namespace Bake
{

struct BakeOptions
{
    std::string outputFolder;
    std::string cacheFolder;
    /// The recipes to bring up to date, with all that they need. Empty for all. The other recipes do not run: their
    /// output comes from the cache if it is there, and else stays as it was.
    std::vector<std::string> only;
    /// The running program. Code that is newer is not what would run, so its output would be cached under a false key.
    std::string program;
};

/// Brings the bundles and the manifest in the output folder up to date, and tells `log` how it goes.
/// A recipe that fails does not stop those that do not need it; the failures are thrown together at the end.
void BakeBundles(const Recipes& recipes, const BakeOptions& options, std::ostream& log);

} // namespace Bake
