/*
 * Opens bundle files once their size and checksum match the manifest, and decodes assets on
 * demand. A Bundle remembers assets weakly, or for good if told to; a BundleShelf keeps such
 * lasting bundles by path.
 */
#include "engine/assets/Bundle.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/assets/AssetError.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine
{
namespace
{

// Hands the path back so that the check can run inside the initializer of _archive, before the zip
// library opens the file.
const std::string& Verified(const std::string& path, const BundleInfo& info)
{
    const auto bytes = Base::ReadFile(path);
    if (!bytes)
        throw AssetError("Its file is missing.");
    Bundle::Verify(*bytes, info);
    return path;
}

} // namespace

Bundle::Bundle(const std::string& path, const BundleInfo& info, bool keepsDecoded)
    : _archive(Verified(path, info)), _keepsDecoded(keepsDecoded)
{
}

void Bundle::Verify(std::string_view bytes, const BundleInfo& info)
{
    if (bytes.size() != info.size)
        throw AssetError(fmt::format("It has {} bytes instead of {}.", bytes.size(), info.size));
    if (Base::Sha256Hex(bytes) != info.sha256)
        throw AssetError("Its checksum is wrong.");
}

std::shared_ptr<const void> Bundle::Find(const std::string& name, const AssetType& type)
{
    const std::lock_guard lock(_mutex);
    // The type is part of the key, so one name can be held both as an Image and as a RawFile. The
    // lock stays held while decoding, so threads that want the same asset decode it once.
    std::weak_ptr<const void>& decoded = _decoded[{Base::ToLower(name), &type}];
    std::shared_ptr<const void> asset = decoded.lock();
    for (auto extension = type.extensions.begin(); !asset && extension != type.extensions.end(); ++extension)
        if (auto bytes = _archive.Read(name + *extension))
        {
            asset = type.decode(name, std::move(*bytes));
            decoded = asset;
            if (_keepsDecoded)
                _kept.push_back(asset);
        }
    return asset;
}

std::shared_ptr<Bundle> BundleShelf::Open(const std::string& path, const BundleInfo& info)
{
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(path, missing).time_since_epoch().count();
    std::string stamp = fmt::format("{} {} {}", info.sha256, std::filesystem::file_size(path, missing), written);

    const std::lock_guard lock(_mutex);
    Kept& kept = _byPath[path];
    // If opening throws, the old entry and its stamp remain, and the next call tries again.
    if (kept.stamp != stamp)
        kept = {std::move(stamp), std::make_shared<Bundle>(path, info, true)};
    return kept.bundle;
}

} // namespace Engine
