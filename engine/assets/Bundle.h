#pragma once

#include "engine/assets/Archive.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Manifest.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine
{

/// One open bundle. An asset is decoded when it is first asked for, and from then on shared.
///
/// A game keeps the bundles it has opened, and meets the same guests again only now and then: what nothing holds any
/// longer goes, and is decoded anew when it is next asked for.
class Bundle
{
public:
    /// Throws `AssetError` unless the file is there, with the size and checksum that the manifest gives. What is
    /// decoded from it is shared while something holds it; one that `keepsDecoded` holds it for good.
    Bundle(const std::string& path, const BundleInfo& info, bool keepsDecoded = false);

    /// Null when the bundle has no such asset; letter case does not matter. Throws when the asset is malformed.
    [[nodiscard]] std::shared_ptr<const void> Find(const std::string& name, const AssetType& type);

    /// Throws `AssetError` unless the bytes are those that the manifest describes.
    static void Verify(std::string_view bytes, const BundleInfo& info);

private:
    using Key = std::pair<std::string, const AssetType*>;

    Archive _archive;
    bool _keepsDecoded;
    std::mutex _mutex;
    std::map<Key, std::weak_ptr<const void>> _decoded;
    std::vector<std::shared_ptr<const void>> _kept;
};

/// Keeps bundles open, with all that has been decoded from them. Worlds that run one after the other can share a
/// shelf, so that only the first pays for checking and decoding. None of them can tell: loads take the same frames.
class BundleShelf
{
public:
    /// Opens the file anew if it has changed. Any thread may call this.
    [[nodiscard]] std::shared_ptr<Bundle> Open(const std::string& path, const BundleInfo& info);

private:
    struct Kept
    {
        std::string stamp;
        std::shared_ptr<Bundle> bundle;
    };

    std::mutex _mutex;
    std::map<std::string, Kept> _byPath;
};

} // namespace Engine
