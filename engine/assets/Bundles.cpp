/*
 * Loads bundles from a folder or over HTTP, in routines that the world steps. Request makes an
 * entry for a bundle and each of its dependencies and starts Fill, which goes through Open,
 * OpenFile and, for a remote source, Download. An entry with an error has failed, one with a
 * bundle is loaded, and one with neither is still loading; StateOf, Opened and the lookups rest on
 * that. SetSource and LoadManifest must come first, as Open refuses what the manifest does not
 * list.
 */
#include "engine/assets/Bundles.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Bundle.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <filesystem>
#include <future>

namespace Engine
{
namespace
{

constexpr std::size_t kLargestManifestBytes = 4 << 20;
/// An error page may be longer than a small bundle, and its status says more than its length.
constexpr std::size_t kErrorPageBytes = 64 << 10;
/// A slow line may take its time. One that has gone quiet runs into the limit on stalls long before this.
constexpr double kLongestDownloadSeconds = 30 * 60;

} // namespace

Bundles::Bundles(World& world, BundleSettings settings) : _world(world), _settings(std::move(settings)) {}

void Bundles::SetSource(std::string source)
{
    // The closing slash lets file names be appended directly.
    _source = std::move(source);
    if (!_source.ends_with('/'))
        _source += '/';
}

bool Bundles::IsSourceLocal() const
{
    const std::string source = Base::ToLower(_source);
    return !source.starts_with("http://") && !source.starts_with("https://");
}

Base::Routine Bundles::LoadManifest()
{
    try
    {
        // Lives in the routine's frame, so Download can fill it by reference across frames.
        std::string text;
        if (!IsSourceLocal())
            co_await Download(Manifest::kFileName, kLargestManifestBytes, text);
        else if (auto stored = Base::ReadFile(_source + Manifest::kFileName))
            text = std::move(*stored);
        else
            throw AssetError("Its file is missing.");
        _manifest = Manifest::Parse(text);
    }
    catch (const AssetError& error)
    {
        // A failed reload also drops the manifest that was there before.
        _manifest.reset();
        _world.GetLog().Warning(fmt::format("[Bundles] Cannot load the manifest from {}: {}", _source, error.what()));
    }
}

bool Bundles::IsListed(const std::string& bundle) const
{
    return _manifest && _manifest->bundles.contains(bundle);
}

void Bundles::Request(const std::string& bundle)
{
    for (const auto& name : WithDependencies(bundle))
    {
        auto& entry = _entries[name];
        // An entry that is loading or loaded is left alone. A failed one is replaced, so asking
        // again is how to retry.
        if (entry && entry->error.empty())
            continue;
        entry = std::make_shared<Entry>();
        _world.Routines().Start(Fill(name, entry));
    }
}

Base::Routine Bundles::Fetch(std::string bundle)
{
    Request(bundle);
    // Waits at least one frame, even for a bundle that is already loaded.
    do
        co_await Base::NextFrame();
    while (StateOf(bundle) == BundleState::Loading);
}

BundleState Bundles::StateOf(const std::string& bundle) const
{
    BundleState state = BundleState::Loaded;
    for (const auto& name : WithDependencies(bundle))
    {
        const auto entry = _entries.find(name);
        if (entry == _entries.end())
            return BundleState::NotLoaded;
        if (!entry->second->error.empty())
            return BundleState::Failed;
        // The search goes on, because a later dependency that failed or was never requested
        // outweighs one that is still loading.
        if (!entry->second->bundle)
            state = BundleState::Loading;
    }
    return state;
}

// The message may be that of a dependency: the first one found with an error.
std::string Bundles::ErrorOf(const std::string& bundle) const
{
    for (const auto& name : WithDependencies(bundle))
        if (const auto entry = _entries.find(name); entry != _entries.end() && !entry->second->error.empty())
            return entry->second->error;
    return {};
}

void Bundles::ClearCache() const
{
    std::error_code ignored;
    // Only a .zip named by a checksum is removed; other files in the folder stay. A folder that is
    // missing gives an empty loop.
    for (const auto& file : std::filesystem::directory_iterator(_settings.cacheFolder, ignored))
        if (file.path().extension() == ".zip" && IsChecksum(file.path().stem().string()))
            std::filesystem::remove(file, ignored);
}

std::vector<std::string> Bundles::WithDependencies(const std::string& bundle) const
{
    // Without a manifest the bundle stands alone, so a request still gets an entry, in which Open
    // can report the reason.
    return _manifest ? _manifest->WithDependencies(bundle) : std::vector{bundle};
}

std::shared_ptr<Bundle> Bundles::Opened(const std::string& bundle) const
{
    // Loaded covers the dependencies too, so a bundle is withheld until all of them are there.
    return StateOf(bundle) == BundleState::Loaded ? _entries.at(bundle)->bundle : nullptr;
}

// Decodes on the calling thread, unlike LoadAs. An asset that is absent gives null unless
// required, but a malformed one throws either way.
Bundles::Asset Bundles::FindAs(const std::string& bundle, const std::string& name, const AssetType& type,
                               bool required) const
{
    try
    {
        const auto opened = Opened(bundle);
        Asset asset = opened ? opened->Find(name, type) : nullptr;
        if (!asset && required)
            throw AssetError(opened ? "There is no such asset." : "The bundle is not loaded.");
        return asset;
    }
    catch (const std::exception& error)
    {
        throw AssetError(fmt::format("Cannot load \"{}\" from \"{}\": {}", name, bundle, error.what()));
    }
}

Base::Routine Bundles::LoadAs(std::string bundle, std::string name, const AssetType& type,
                              std::function<void(const Asset&)> store)
{
    co_await Fetch(bundle);
    const auto opened = Opened(bundle);
    // A bundle that did not load ends the routine without a call to store. Once it is open, store
    // is always called, with null if the asset is absent, refused or malformed.
    if (!opened)
        co_return;

    Asset asset;
    const auto decode = [&] { asset = opened->Find(name, type); };
    try
    {
        if (!IsSafeName(name))
            throw AssetError("The name is not allowed.");
        co_await Work(std::ref(decode));
    }
    catch (const std::exception& error)
    {
        _world.GetLog().Warning(
            fmt::format("[Bundles] Cannot load \"{}\" from \"{}\": {}", name, bundle, error.what()));
    }
    store(asset);
}

Base::Routine Bundles::Fill(std::string name, std::shared_ptr<Entry> entry)
{
    // Puts the work off by a frame, so that no bundle is loaded or failed within the frame of its
    // request.
    co_await Base::NextFrame();
    try
    {
        co_await Open(name, *entry);
        if (_verbose)
            _world.GetLog().Info(fmt::format("[Bundles] Loaded \"{}\".", name));
    }
    catch (const std::exception& error)
    {
        // Setting the error is what turns the state to Failed and ends the wait in Fetch.
        entry->error = fmt::format("Cannot load the bundle \"{}\": {}", name, error.what());
        _world.GetLog().Warning("[Bundles] " + entry->error);
    }
}

Base::Routine Bundles::Open(std::string name, Entry& entry)
{
    if (!IsSafeName(name))
        throw AssetError("The name is not allowed.");
    if (!IsListed(name))
        throw AssetError(_manifest ? "The manifest does not list it." : "There is no manifest.");
    // A copy, since LoadManifest may replace the manifest while this routine waits.
    const BundleInfo info = _manifest->bundles.at(name);
    if (IsSourceLocal())
    {
        co_await OpenFile(_source + Manifest::FileOf(name), info, entry);
        co_return;
    }
    if (_settings.cacheFolder.empty())
        throw AssetError("There is no folder for downloads.");

    // A download is named after its checksum, so that no name from outside becomes a path.
    const std::string cached = _settings.cacheFolder + "/" + Manifest::FileOf(info.sha256);
    try
    {
        co_await OpenFile(cached, info, entry);
        // Success leaves here, so the code after the try block runs only when the cached file was
        // missing or did not match. The download cannot sit in the handler, where co_await is not
        // allowed.
        co_return;
    }
    catch (const AssetError&)
    {
        std::remove(cached.c_str());
    }

    std::string bytes;
    // A bundle of 1000 bytes may bring a reply of up to 66536. Verify then insists on the exact
    // size.
    co_await Download(Manifest::FileOf(name), info.size + kErrorPageBytes, bytes);
    const auto keep = [&] {
        // Checked before it is written, so that other bytes are not stored under this checksum.
        Bundle::Verify(bytes, info);
        if (!Base::WriteFile(cached, bytes))
            throw AssetError("The download cannot be stored.");
    };
    co_await Work(std::ref(keep));
    try
    {
        co_await OpenFile(cached, info, entry);
    }
    catch (const AssetError&)
    {
        std::remove(cached.c_str());
        // No second download is tried: the error goes on to Fill, which records it.
        throw;
    }
}

Base::Routine Bundles::OpenFile(std::string path, BundleInfo info, Entry& entry)
{
    std::shared_ptr<Bundle> bundle;
    const auto open = [&] {
        bundle = _settings.shelf ? _settings.shelf->Open(path, info) : std::make_shared<Bundle>(path, info);
    };
    co_await Work(std::ref(open));
    // The work fills a local, and the entry is set only after it has finished, so StateOf never
    // reads a pointer that another thread is writing.
    entry.bundle = std::move(bundle);
}

Base::Routine Bundles::Download(std::string file, std::size_t mostBytes, std::string& bytes)
{
    const auto transfer =
        _world.Get<HttpClient>().Start({.url = _source + Base::ReplaceAll(EscapeUrl(file), "%2F", "/"),
                                        .timeLimitSeconds = kLongestDownloadSeconds,
                                        .maxReplyBytes = mostBytes});
    co_await Completion(transfer);
    if (!transfer->Succeeded())
        throw AssetError(transfer->Failure());
    bytes = transfer->TakeBody();
}

/// `work` may use the locals of the routine that waits for it: when that is dropped, this one goes first, and its
/// future waits for the thread.
Base::Routine Bundles::Work(std::function<void()> work) const
{
    auto done = std::async(_settings.inBackground ? std::launch::async : std::launch::deferred, work);
    // Deferred work reports neither ready nor timeout, so the loop is skipped and get() runs it
    // right here, without waiting a frame.
    while (done.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        co_await Base::NextFrame();
    // Rethrows what the work threw, which is how errors from another thread reach the handlers of
    // the waiting routines.
    done.get();
}

} // namespace Engine
