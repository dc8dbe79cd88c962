#pragma once

#include "engine/assets/Bundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

namespace StageFramework
{

struct PrefabRequest
{
    std::string assetBundle;
    /// A template of `Engine::Templates`, or else a model in the bundle.
    std::string assetName;
    /// Tried when there is no `assetName`.
    std::string alternativeAssetName;
    Engine::Handle<Engine::Entity> parent;
    /// Empty to keep the template's name.
    std::string newName;
    /// Keeps a running scene switch covered until the copy is placed or has failed.
    bool isRequiredAtSceneStart = false;
};

/// Loads assets and places templates without holding up a frame. Reached as `TrainingGlobals::ResourceHelper`.
/// A load outlives the scene that asked for it, so a callback must not use what may be gone by then.
class ResourceHelper
{
public:
    template <typename T>
    using AssetCallback = std::function<void(std::shared_ptr<const T>)>;
    /// Gets null when nothing could be placed.
    using PrefabCallback = std::function<void(Engine::Entity*)>;

    explicit ResourceHelper(Engine::World& world) : _world(world) {}

    /// Until this is called, loads run on the world itself and there is no sound to fall back on.
    void InitResourceHelper(Engine::Component& routineStarter, Engine::AudioClipPtr notFoundSound);

    /// Calls back once, on a later frame, with null when the bundle fails or lacks the asset. For a bundle that does
    /// not exist at all it warns and calls back at once, with the not-found sound if a sound was asked for.
    template <typename T>
    void GetAsset(std::string assetBundle, std::string assetName, AssetCallback<T> callbackAction)
    {
        Start(StartLoadFromBundle<T>(std::move(assetBundle), std::move(assetName), std::move(callbackAction)));
    }
    /// Likewise, but does not call back once `owner` is destroyed.
    template <typename T>
    void GetAsset(std::string assetBundle, std::string assetName, Engine::Component& owner,
                  AssetCallback<T> callbackAction)
    {
        GetAsset<T>(std::move(assetBundle), std::move(assetName),
                    [owner = Engine::Handle(owner), callbackAction = std::move(callbackAction)](auto asset) {
                        if (owner)
                            callbackAction(std::move(asset));
                    });
    }

    /// Places a copy at the parent's origin, on a later frame. The callback may be empty.
    /// When the parent has been destroyed meanwhile, nothing is placed and nobody is called.
    void AddPrefabToScene(PrefabRequest request, PrefabCallback callbackAction);
    void AddPrefabToScene(std::string assetBundle, std::string assetName, Engine::Entity& parent,
                          bool isRequiredAtSceneStart, PrefabCallback callbackAction);

    void LoadAssetBundle(const std::string& assetBundle);
    /// `error` is empty unless the bundle has failed.
    [[nodiscard]] bool IsAssetBundleDownloaded(const std::string& assetBundle, std::string& error) const;

private:
    template <typename T>
    Base::Routine StartLoadFromBundle(std::string assetBundle, std::string assetName, AssetCallback<T> callbackAction)
    {
        std::shared_ptr<const T> asset;
        if (CanLoad(assetBundle, assetName))
            co_await _world.Get<Engine::Bundles>().Load(assetBundle, assetName, asset);
        else if constexpr (std::same_as<T, Engine::AudioClip>)
            asset = _notFoundSound;
        callbackAction(std::move(asset));
    }

    /// Warns when it answers false.
    [[nodiscard]] bool CanLoad(const std::string& assetBundle, const std::string& assetName) const;
    void Start(Base::Routine routine);
    Base::Routine StartLoadingAsset(PrefabRequest request, PrefabCallback callbackAction);
    Base::Routine LoadTemplate(std::string assetBundle, std::string assetName, Engine::Template& found);
    [[nodiscard]] Engine::Entity* InstantiateResource(const Engine::Template& resource, const std::string& assetName,
                                                      const PrefabRequest& request);

    Engine::World& _world;
    Engine::Handle<Engine::Component> _routineStarter;
    Engine::AudioClipPtr _notFoundSound;
};

enum class AssetBundleLogMode
{
    All,
    JustErrors
};

/// The lasting host of the resource loader's routines.
class ResourceHelperInitializer final : public Engine::Component
{
public:
    ResourceHelperInitializer(AssetBundleLogMode assetBundleLogMode, Engine::AudioClipPtr notFoundSound)
        : _assetBundleLogMode(assetBundleLogMode), _notFoundSound(std::move(notFoundSound))
    {
    }

    void OnCreate() override;

private:
    AssetBundleLogMode _assetBundleLogMode;
    Engine::AudioClipPtr _notFoundSound;
};

} // namespace StageFramework
