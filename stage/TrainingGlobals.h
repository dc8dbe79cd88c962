#pragma once

#include "backend/Rows.h"
#include "engine/scene/World.h"
#include "framework/IBackend.h"
#include "stage/CourseSettings.h"

namespace Kiv::Framework
{
class IPlatformDataManager;
}
namespace Zel::Trainer::Backend
{
class ConfigDatabase;
class TrainerBackend;
} // namespace Zel::Trainer::Backend

namespace StageFramework
{

class GameDataLogger;
class Navigator;
class ResourceHelper;
class SceneSwitcher;

/// What all scenes share. A world service: `world.Get<TrainingGlobals>()`.
/// Only `ResourceHelper` is there from the first moment; start-up fills in the rest.
class TrainingGlobals
{
public:
    explicit TrainingGlobals(Engine::World& world);

    /// The caption of a framework label; empty when there is none, or no back-end yet.
    [[nodiscard]] std::string Label(Kiv::Framework::FwLabel label) const;
    /// Null while nobody is logged in.
    [[nodiscard]] std::shared_ptr<Kiv::Framework::IBackendSession> UserSession() const;

    /// It owns the platform and the local store, which those below borrow, so it comes first and goes last.
    std::shared_ptr<StageFramework::Navigator> Navigator;
    Engine::Handle<StageFramework::SceneSwitcher> SceneSwitcher;
    std::shared_ptr<Kiv::Framework::ModusManager> ModusManager;
    /// Both back-ends are replaced before each login from the panel and after a switch of run mode.
    std::shared_ptr<Kiv::Framework::IBackend> Backend;
    std::shared_ptr<Kiv::Framework::IPlatformDataManager> PlatformDataManager;
    StageFramework::CourseSettings CourseSettings;
    std::shared_ptr<StageFramework::ResourceHelper> ResourceHelper;
    std::shared_ptr<Zel::Trainer::Backend::TrainerBackend> TrainerBackend;
    /// Null for the compiled-in content. A test may put its own here before the back-ends are made.
    std::shared_ptr<const Zel::Trainer::Backend::ConfigDatabase> Content;
    std::shared_ptr<StageFramework::GameDataLogger> GameDataLogger;
    bool IsRightToLeft = false;
    Zel::Trainer::Backend::LocalesRow CurrentLocale;
    /// The login terminal waits for a name or a password, so keys are letters and not commands.
    bool IsUserTyping = false;
    /// For the option menu to show, once, the next time it opens.
    std::string OptionMenuMessage;
};

} // namespace StageFramework
