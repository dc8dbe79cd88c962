#include "app/Game.h"

#include "app/scenes/Scenes.h"
#include "base/Files.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "stage/navigation/Navigator.h"

namespace App
{
namespace
{

constexpr double kLastUploadsSeconds = 3;
/// An error in every frame must not eat the memory.
constexpr std::size_t kMostFailuresKept = 100;

/// The one thing that games share. None can tell, and it saves each from checking and decoding the bundles again.
std::shared_ptr<Engine::BundleShelf> ShelfOfThisThread()
{
    thread_local const auto shelf = std::make_shared<Engine::BundleShelf>();
    return shelf;
}

} // namespace

Game::Game(GameOptions options) : _isRealTime(options.isRealTime), _world(options.seed)
{
    if (!options.folders)
    {
        _temporaryFolder = std::make_unique<Base::TemporaryFolder>();
        options.folders = Engine::UserFolders{*_temporaryFolder / "data", *_temporaryFolder / "cache"};
    }
    _onLog = _world.GetLog().Written.Subscribe([this](const Engine::LogEntry& entry) {
        if (entry.IsFailure() && _failures.size() < kMostFailuresKept)
            _failures.push_back(entry.text);
    });
    _onFrame = _world.At(Engine::Phase::Input).Subscribe([this] { MoveRequestsAlong(); });

    // Services go in the reverse order of their coming, so those that others borrow come first.
    _world.Provide<Engine::HttpClient>();
    _world.Provide<Engine::Preferences>(options.folders->data + "/preferences.json");
    _world.Provide<Engine::UserFolders>(*options.folders);
    _world.Provide<CommandBuildConfig>(std::move(options.build));
    _world.Provide<Engine::Bundles>(
        _world, Engine::BundleSettings{.cacheFolder = options.folders->cache + "/bundles",
                                       .shelf = _isRealTime || !options.sharesBundles ? nullptr : ShelfOfThisThread(),
                                       .inBackground = _isRealTime});
    _world.Get<StageFramework::TrainingGlobals>().Content = std::move(options.content);

    DefineScenes(_world, options.forceTouch);
    _world.Get<Engine::Scenes>().Load(StageFramework::kFirstScene);
}

Game::~Game()
{
    if (_world.HasQuit())
        _world.Get<Engine::HttpClient>().Finish(kLastUploadsSeconds);
}

void Game::MoveRequestsAlong()
{
    auto& http = _world.Get<Engine::HttpClient>();
    if (http.PendingCount() == 0)
        return;
    // A stepped clock would race minutes ahead of a server, so it keeps to real time while one is being asked.
    if (_isRealTime)
        http.Update();
    else
        http.Finish(Engine::World::kSteppedFrameSeconds);
}

} // namespace App
