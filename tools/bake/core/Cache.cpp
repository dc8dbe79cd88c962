/*
 * Keeps recipe outputs and smaller pieces as plain files below one folder, which several processes
 * may use at once. An output is a folder named by its key, with an archive for each bundle and a
 * manifest that makes it findable; Find answers it only when the archives have the sizes listed
 * there. Pieces lie apart, each in a file named by the hash of its key. Neither Find nor Store
 * takes the lock of a key, so that is up to the caller.
 */
#include "tools/bake/core/Cache.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace Bake
{

void WriteOrThrow(const std::string& path, std::string_view bytes)
{
    if (!Base::WriteFile(path, bytes))
        throw Base::Error(fmt::format("Cannot write {}.", path));
}

FileLock::FileLock(const std::string& path, const std::function<void()>& onWait)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Each lock opens the file anew, because flock excludes by open file: two threads that shared
    // a descriptor would not hold each other off. O_CLOEXEC keeps a program started meanwhile from
    // inheriting the lock.
    _descriptor = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (_descriptor < 0)
        throw Base::Error(fmt::format("Cannot lock {}.", path));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    onWait();
    flock(_descriptor, LOCK_EX);
}

FileLock::~FileLock()
{
    close(_descriptor);
}

Cache::Cache(std::string folder) : _folder(std::move(folder)) {}

std::optional<Engine::Manifest> ReadManifest(const std::string& path)
{
    const auto text = Base::ReadFile(path);
    if (!text)
        return std::nullopt;
    try
    {
        return Engine::Manifest::Parse(*text);
    }
    catch (const Engine::AssetError&)
    {
        return std::nullopt;
    }
}

std::optional<Engine::Manifest> Cache::Find(const std::string& key) const
{
    auto manifest = ReadManifest(fmt::format("{}/recipes/{}/{}", _folder, key, Engine::Manifest::kFileName));
    if (!manifest)
        return std::nullopt;
    // With an error code, file_size does not throw for a missing part but gives the largest
    // uintmax_t, which differs from any real size, so the entry counts as not there.
    std::error_code unreadable;
    for (const auto& [bundle, info] : manifest->bundles)
        if (std::filesystem::file_size(PartPath(key, bundle), unreadable) != info.size)
            return std::nullopt;
    return manifest;
}

std::string Cache::PartPath(const std::string& key, const std::string& bundle) const
{
    return fmt::format("{}/recipes/{}/{}", _folder, key, Engine::Manifest::FileOf(bundle));
}

Engine::Manifest Cache::Store(const std::string& key, const RecipeOutput& output) const
{
    Engine::Manifest manifest;
    for (const auto& [bundle, part] : output)
    {
        const std::string bytes = Engine::Archive::Pack(part.files);
        WriteOrThrow(PartPath(key, bundle), bytes);
        manifest.bundles[bundle] = {bytes.size(), Base::Sha256Hex(bytes), part.dependencies};
    }
    // Written last, so that an entry that was cut short is never found.
    WriteOrThrow(fmt::format("{}/recipes/{}/{}", _folder, key, Engine::Manifest::kFileName), manifest.ToJson());
    return manifest;
}

FileLock Cache::Lock(const std::string& key, const std::function<void()>& onWait) const
{
    return {fmt::format("{}/recipes/{}/lock", _folder, key), onWait};
}

std::string Cache::Piece(std::string_view key, const std::function<std::string()>& make) const
{
    const std::string path = fmt::format("{}/pieces/{}", _folder, Base::Sha256Hex(key));
    if (auto bytes = Base::ReadFile(path))
        return std::move(*bytes);
    // No lock is held here, so two callers with the same new key may both run `make`.
    std::string bytes = make();
    WriteOrThrow(path, bytes);
    return bytes;
}

} // namespace Bake
