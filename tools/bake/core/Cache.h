#pragma once

#include "engine/assets/Manifest.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Bake
{

/// What one recipe adds to one bundle.
struct BundlePart
{
    std::map<std::string, std::string> files;
    std::vector<std::string> dependencies;
};

using RecipeOutput = std::map<std::string, BundlePart>;

/// Replaces a file in one step, or throws.
void WriteOrThrow(const std::string& path, std::string_view bytes);

/// The manifest in the file at `path`, or none when the file is missing or holds no manifest.
[[nodiscard]] std::optional<Engine::Manifest> ReadManifest(const std::string& path);

/// Holds off every other thread and process that locks the same file, and ends with its process.
class FileLock
{
public:
    /// Calls `onWait` first if it has to wait.
    FileLock(const std::string& path, const std::function<void()>& onWait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int _descriptor;
};

/// The outputs of recipes, each under the hash of its inputs. Several bakers may share one cache at the same time.
class Cache
{
public:
    explicit Cache(std::string folder);

    /// The bundle parts stored under `key`, if all are there.
    [[nodiscard]] std::optional<Engine::Manifest> Find(const std::string& key) const;
    /// The zip file of a stored part.
    [[nodiscard]] std::string PartPath(const std::string& key, const std::string& bundle) const;
    Engine::Manifest Store(const std::string& key, const RecipeOutput& output) const;

    /// To be held while making the output for `key`, so that nobody makes it a second time.
    [[nodiscard]] FileLock Lock(const std::string& key, const std::function<void()>& onWait) const;

    /// See `IJob::Cached`.
    [[nodiscard]] std::string Piece(std::string_view key, const std::function<std::string()>& make) const;

private:
    std::string _folder;
};

} // namespace Bake
