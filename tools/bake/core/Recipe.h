#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
struct Model;
}

namespace Bake
{

/// What a running recipe reads from and writes to. Any thread may call it.
///
/// A file in a bundle is named after its asset, and its extension gives the type: "Store.glb", "anna.png",
/// "cough1.opus". Files of different types may share an asset name.
class IJob
{
public:
    virtual ~IJob() = default;

    /// Adds a file to a bundle. Other recipes may add other files to the same bundle.
    virtual void Put(const std::string& bundle, const std::string& file, std::string bytes) = 0;
    /// Adds `asset` + ".glb".
    void PutModel(const std::string& bundle, const std::string& asset, const Engine::Model& model);
    /// Makes a load of `bundle` bring `dependency` along.
    virtual void AddDependency(const std::string& bundle, const std::string& dependency) = 0;

    /// A file that one of the recipe's `needs` has put. Throws `Base::MissingItemError` when none has.
    [[nodiscard]] virtual std::string Get(const std::string& bundle, const std::string& file) const = 0;

    /// The bytes of an earlier call with the same `key`, else those of `make`. For the many slow pieces of one recipe,
    /// so that changing one does not remake all. The key must hold all that the piece depends on: see `HashOfSources`.
    [[nodiscard]] virtual std::string Cached(std::string_view key, const std::function<std::string()>& make) = 0;

    /// Says how far a long step has come. Call it as often as you like: a line is printed every few seconds.
    virtual void Progress(std::string_view step, std::size_t done, std::size_t total) = 0;
};

/// A bundle that is never shipped, for files that recipes hand to one another.
inline constexpr const char* kWorkbench = "workbench";

/// One unit of baking. Its output must follow from `sources`, `data` and `needs` alone, since it runs again only when
/// one of them has changed. Recipes that do not need one another run at the same time.
struct Recipe
{
    /// Such as "places/store". The name "places" stands for all recipes below it.
    std::string name;
    /// The files and folders that it reads, its own code among them. See `HashOfSources`.
    std::vector<std::string> sources;
    /// Input that is not a whole file, such as one row of a table.
    std::string data;
    /// The recipes whose output it reads.
    std::vector<std::string> needs;
    /// Throws to stop the bake with a message.
    std::function<void(IJob&)> run;
};

using Recipes = std::vector<Recipe>;

} // namespace Bake
