#include "tools/bake/core/Bundling.h"

#include "base/Encoding.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetError.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/Recipe.h"

#include <fmt/format.h>

#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>

namespace Bake
{
namespace
{

namespace fs = std::filesystem;
using Engine::Manifest;

/// A small file of named values, in which the baker notes what it did last time.
using Notes = std::map<std::string, std::string>;

constexpr const char* kRecipeNotes = "/.recipes";
/// For each bundle, the checksums of its parts and of itself, its size and when it was written.
constexpr const char* kBundleNotes = "/.bundles";

Notes ReadNotes(const std::string& path)
{
    Notes notes;
    std::istringstream text(Base::ReadFile(path).value_or(""));
    for (std::string name, value; text >> std::quoted(name) >> std::quoted(value);)
        notes[name] = value;
    return notes;
}

void WriteIfChanged(const std::string& path, const std::string& text)
{
    if (Base::ReadFile(path) != text)
        WriteOrThrow(path, text);
}

void WriteNotes(const std::string& path, const Notes& notes)
{
    std::ostringstream text;
    for (const auto& [name, value] : notes)
        text << std::quoted(name) << ' ' << std::quoted(value) << '\n';
    WriteIfChanged(path, text.str());
}

struct Part
{
    std::string recipe;
    std::string path;
    std::string sha256;
};

struct Bundle
{
    std::vector<Part> parts;
    std::set<std::string> dependencies;
    /// Whether it may hold files of recipes whose output is not at hand, which it then keeps.
    bool keepsOld = false;
    std::string note;
};

/// Stands for the parts in the note of a bundle that was not joined from parts alone, so that it is joined anew.
constexpr const char* kNoStamp = "-";

std::string ReadChecked(const Part& part)
{
    std::string bytes = Base::ReadFile(part.path).value_or("");
    if (Base::Sha256Hex(bytes) == part.sha256)
        return bytes;
    fs::remove(part.path);
    throw Base::Error(
        fmt::format("The cached output of {} was damaged and has been dropped. Bake again.", part.recipe));
}

/// The files in the bundle at `path`, or nothing when it is missing or damaged.
std::optional<std::map<std::string, std::string>> FilesIn(const std::string& path)
{
    try
    {
        const Engine::Archive archive(path);
        std::map<std::string, std::string> files;
        for (const auto& file : archive.Files())
            files[file] = archive.Read(file).value();
        return files;
    }
    catch (const Engine::AssetError&)
    {
        return std::nullopt;
    }
}

/// The files of the parts, with those of the bundle at `keptFrom`, if it is named, that none of the parts has.
std::string Join(const std::string& bundle, const std::vector<Part>& parts, const std::string& keptFrom)
{
    if (parts.size() == 1 && keptFrom.empty())
        return ReadChecked(parts.front());

    std::map<std::string, std::string> files;
    for (const Part& part : parts)
    {
        ReadChecked(part);
        const Engine::Archive archive(part.path);
        for (const auto& file : archive.Files())
            if (!files.emplace(file, archive.Read(file).value()).second)
                throw Base::Error(
                    fmt::format("{} puts {} into {}, as another recipe does.", part.recipe, file, bundle));
    }
    // A damaged bundle has nothing worth keeping, and is made anew from the parts alone.
    if (auto kept = keptFrom.empty() ? std::nullopt : FilesIn(keptFrom))
        files.merge(*kept);
    return Engine::Archive::Pack(files);
}

/// Changes when the parts change, or when anything else touches the file.
std::string StampOf(const std::string& path, const std::vector<Part>& parts)
{
    std::error_code missing;
    std::string stamp = fmt::format("{}", fs::last_write_time(path, missing).time_since_epoch().count());
    for (const Part& part : parts)
        stamp += part.sha256;
    return Base::Sha256Hex(stamp);
}

} // namespace

RecipeKeys ReadRecipeKeys(const std::string& folder)
{
    return ReadNotes(folder + kRecipeNotes);
}

void WriteBundles(const RecipeKeys& keys, bool hasEveryRecipe, const Cache& cache, const std::string& folder)
{
    const FileLock lock(folder + "/.lock", [] {});

    std::map<std::string, Bundle> bundles;
    bool seesEveryRecipe = hasEveryRecipe;
    for (const auto& [recipe, key] : keys)
    {
        const std::optional<Manifest> output = cache.Find(key);
        seesEveryRecipe = seesEveryRecipe && output.has_value();
        for (const auto& [name, info] : output.value_or(Manifest{}).bundles)
        {
            bundles[name].parts.push_back({recipe, cache.PartPath(key, name), info.sha256});
            bundles[name].dependencies.insert(info.dependencies.begin(), info.dependencies.end());
        }
    }
    bundles.erase(kWorkbench);

    const Notes before = ReadNotes(folder + kBundleNotes);
    const auto pathOf = [&](const std::string& name) { return folder + "/" + Manifest::FileOf(name); };

    // Only the output of every recipe tells what the folder should hold. Without it, what the others made stays, as
    // far as the last manifest lists it: nothing else tells what those bundles need.
    if (!seesEveryRecipe)
        for (const auto& [name, info] : ReadManifest(folder + "/" + Manifest::kFileName).value_or(Manifest{}).bundles)
            if (name != kWorkbench && fs::exists(pathOf(name)))
            {
                Bundle& bundle = bundles[name];
                bundle.keepsOld = true;
                bundle.dependencies.insert(info.dependencies.begin(), info.dependencies.end());
            }

    ParallelFor(bundles.size(), [&](std::size_t index) {
        auto& [name, bundle] = *std::next(bundles.begin(), static_cast<std::ptrdiff_t>(index));
        const std::string path = pathOf(name);
        const auto noted = before.find(name);
        if (bundle.parts.empty())
        {
            const std::string sha256 = Base::Sha256Hex(Base::ReadFile(path).value_or(""));
            // One that is not as it was written is listed only if it can be read. Else it goes until it is baked again.
            if (noted != before.end() && noted->second.ends_with(" " + sha256))
                bundle.note = noted->second;
            else if (FilesIn(path))
                bundle.note = fmt::format("{} {}", kNoStamp, sha256);
            return;
        }
        if (noted != before.end() && noted->second.starts_with(StampOf(path, bundle.parts)))
        {
            bundle.note = noted->second;
            return;
        }
        const std::string bytes = Join(name, bundle.parts, bundle.keepsOld ? path : "");
        WriteOrThrow(path, bytes);
        const std::string stamp = bundle.keepsOld ? kNoStamp : StampOf(path, bundle.parts);
        bundle.note = stamp + " " + Base::Sha256Hex(bytes);
    });

    Manifest manifest;
    Notes after;
    for (const auto& [name, bundle] : bundles)
    {
        if (bundle.note.empty())
            continue;
        manifest.bundles[name] = {.size = fs::file_size(pathOf(name)),
                                  .sha256 = bundle.note.substr(bundle.note.find(' ') + 1),
                                  .dependencies = {bundle.dependencies.begin(), bundle.dependencies.end()}};
        after[name] = bundle.note;
    }
    WriteIfChanged(folder + "/" + Manifest::kFileName, manifest.ToJson());
    for (const auto& [name, note] : before)
        if (!after.contains(name) && Engine::IsSafeName(name))
            fs::remove(pathOf(name));
    for (const auto& [name, bundle] : bundles)
        if (bundle.note.empty())
            fs::remove(pathOf(name));
    WriteNotes(folder + kBundleNotes, after);
    WriteNotes(folder + kRecipeNotes, keys);
}

} // namespace Bake
