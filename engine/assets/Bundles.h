#pragma once

#include "base/Routine.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Manifest.h"

#include <optional>

namespace Engine
{

class Bundle;
class BundleShelf;
class World;

struct BundleSettings
{
    /// Where downloads are kept. Without it only a folder can be the source.
    std::string cacheFolder;
    /// May be null.
    std::shared_ptr<BundleShelf> shelf;
    /// Checks and decodes on other threads, so that no frame stalls. Without it, a load from a folder always takes
    /// the same number of frames, which a replay from a seed relies on.
    bool inBackground = false;
};

enum class BundleState
{
    NotLoaded,
    Loading,
    Loaded,
    Failed
};

/// The service that fetches bundles from a folder or a web server, and hands out their assets by name and type.
///
/// A failure is written to the log once, as a warning, and can be read back. The caller knows whether the game can go
/// on without the asset.
class Bundles
{
public:
    explicit Bundles(World& world, BundleSettings settings = {});

    /// A folder, or an HTTP or HTTPS address, that holds a manifest and its bundles.
    [[nodiscard]] const std::string& Source() const { return _source; }
    void SetSource(std::string source);
    [[nodiscard]] bool IsSourceLocal() const;
    /// Also logs each bundle that is loaded.
    void SetVerbose(bool verbose) { _verbose = verbose; }

    /// Nothing can be loaded before this has succeeded.
    [[nodiscard]] Base::Routine LoadManifest();
    [[nodiscard]] bool HasManifest() const { return _manifest.has_value(); }
    [[nodiscard]] bool IsListed(const std::string& bundle) const;

    /// Starts to load a bundle and its dependencies, as far as they are not there. What has failed is tried again.
    void Request(const std::string& bundle);
    /// Requests a bundle and waits, at least one frame, until it is loaded or has failed.
    [[nodiscard]] Base::Routine Fetch(std::string bundle);
    /// Of the bundle together with its dependencies.
    [[nodiscard]] BundleState StateOf(const std::string& bundle) const;
    /// Empty unless the state is `Failed`.
    [[nodiscard]] std::string ErrorOf(const std::string& bundle) const;

    /// Fetches the bundle, then sets `asset`, which stays null when the bundle or the asset cannot be had.
    template <typename T>
    [[nodiscard]] Base::Routine Load(std::string bundle, std::string name, std::shared_ptr<const T>& asset)
    {
        return LoadAs(std::move(bundle), std::move(name), TypeOf<T>(),
                      [&asset](const Asset& loaded) { asset = std::static_pointer_cast<const T>(loaded); });
    }

    /// An asset of a loaded bundle, at once; null when there is none. For set-ups and templates, whose bundle is there.
    /// Throws `AssetError` when the asset is malformed.
    template <typename T>
    [[nodiscard]] std::shared_ptr<const T> Find(const std::string& bundle, const std::string& name) const
    {
        return std::static_pointer_cast<const T>(FindAs(bundle, name, TypeOf<T>(), false));
    }
    /// Likewise, but a missing one is an error that names it.
    template <typename T>
    [[nodiscard]] std::shared_ptr<const T> Get(const std::string& bundle, const std::string& name) const
    {
        return std::static_pointer_cast<const T>(FindAs(bundle, name, TypeOf<T>(), true));
    }

    /// Forgets all bundles. Assets live on for as long as something holds them.
    void UnloadAll() { _entries.clear(); }
    /// Deletes the downloaded bundles, and nothing else.
    void ClearCache() const;

private:
    using Asset = std::shared_ptr<const void>;

    struct Entry
    {
        std::shared_ptr<Bundle> bundle;
        std::string error;
    };

    template <typename T>
    static const AssetType& TypeOf()
    {
        return AssetTypeOf(static_cast<const T*>(nullptr));
    }

    [[nodiscard]] std::vector<std::string> WithDependencies(const std::string& bundle) const;
    [[nodiscard]] std::shared_ptr<Bundle> Opened(const std::string& bundle) const;
    [[nodiscard]] Asset FindAs(const std::string& bundle, const std::string& name, const AssetType& type,
                               bool required) const;
    Base::Routine LoadAs(std::string bundle, std::string name, const AssetType& type,
                         std::function<void(const Asset&)> store);
    Base::Routine Fill(std::string name, std::shared_ptr<Entry> entry);
    Base::Routine Open(std::string name, Entry& entry);
    Base::Routine OpenFile(std::string path, BundleInfo info, Entry& entry);
    Base::Routine Download(std::string file, std::size_t mostBytes, std::string& bytes);
    Base::Routine Work(std::function<void()> work) const;

    World& _world;
    BundleSettings _settings;
    std::string _source;
    std::optional<Manifest> _manifest;
    std::map<std::string, std::shared_ptr<Entry>> _entries;
    bool _verbose = false;
};

} // namespace Engine
