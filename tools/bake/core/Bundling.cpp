#include "tools/bake/core/Bundling.h"

#include "base/Encoding.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "engine/assets/Archive.h"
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
    std::string note;
};

std::string ReadChecked(const Part& part)
{
    std::string bytes = Base::ReadFile(part.path).value_or("");
    if (Base::Sha256Hex(bytes) == part.sha256)
        return bytes;
    fs::remove(part.path);
    throw Base::Error(
        fmt::format("The cached output of {} was damaged and has been dropped. Bake again.", part.recipe));
}

std::string Join(const std::string& bundle, const std::vector<Part>& parts)
{
    if (parts.size() == 1)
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

void WriteBundles(const RecipeKeys& keys, const Cache& cache, const std::string& folder)
{
    const FileLock lock(folder + "/.lock", [] {});

    std::map<std::string, Bundle> bundles;
    for (const auto& [recipe, key] : keys)
    {
        const Manifest output = cache.Find(key).value_or(Manifest{});
        for (const auto& [name, info] : output.bundles)
        {
            bundles[name].parts.push_back({recipe, cache.PartPath(key, name), info.sha256});
            bundles[name].dependencies.insert(info.dependencies.begin(), info.dependencies.end());
        }
    }
    bundles.erase(kWorkbench);

    const Notes before = ReadNotes(folder + kBundleNotes);
    const auto pathOf = [&](const std::string& name) { return folder + "/" + Manifest::FileOf(name); };
    ParallelFor(bundles.size(), [&](std::size_t index) {
        auto& [name, bundle] = *std::next(bundles.begin(), static_cast<std::ptrdiff_t>(index));
        const auto noted = before.find(name);
        if (noted != before.end() && noted->second.starts_with(StampOf(pathOf(name), bundle.parts)))
        {
            bundle.note = noted->second;
            return;
        }
        const std::string bytes = Join(name, bundle.parts);
        WriteOrThrow(pathOf(name), bytes);
        bundle.note = StampOf(pathOf(name), bundle.parts) + " " + Base::Sha256Hex(bytes);
    });

    Manifest manifest;
    Notes after;
    for (const auto& [name, bundle] : bundles)
    {
        manifest.bundles[name] = {.size = fs::file_size(pathOf(name)),
                                  .sha256 = bundle.note.substr(bundle.note.find(' ') + 1),
                                  .dependencies = {bundle.dependencies.begin(), bundle.dependencies.end()}};
        after[name] = bundle.note;
    }
    WriteIfChanged(folder + "/" + Manifest::kFileName, manifest.ToJson());
    for (const auto& [name, note] : before)
        if (!bundles.contains(name) && Engine::IsSafeName(name))
            fs::remove(pathOf(name));
    WriteNotes(folder + kBundleNotes, after);
    WriteNotes(folder + kRecipeNotes, keys);
}

} // namespace Bake
