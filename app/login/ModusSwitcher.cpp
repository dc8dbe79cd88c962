#include "app/login/ModusSwitcher.h"

#include "app/config/CommandBuildConfig.h"
#include "engine/input/Input.h"
#include "stage/navigation/Navigator.h"

namespace App
{

using StageFramework::TrainingGlobals;

constexpr const char* kDevelopmentModus = "Development";

ModusSwitcher* ModusSwitcher::Instance(Engine::World& world)
{
    return world.Single<ModusSwitcher>();
}

Base::Routine ModusSwitcher::Start()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    while (!globals.Navigator || !globals.ModusManager)
        co_await Base::NextFrame();
    for (const auto& modus : globals.ModusManager->AvailableModi())
        _modusList.push_back(modus.Name);
    PointAt(globals.ModusManager->ActiveModusName());
    _isReady = true;
}

void ModusSwitcher::PointAt(const std::string& modus)
{
    for (int index = 0; index < std::ssize(_modusList); ++index)
        if (_modusList[index] == modus)
            _modusIdx = index;
}

bool ModusSwitcher::SwitchActiveModus(const std::string& user, const std::string& password, const std::string& modus)
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    PointAt(modus);
    if (!globals.ModusManager->SetActiveModus(user, password, modus))
    {
        GetLog().Warning("Error switching modus: False");
        return false;
    }
    globals.Navigator->CreateBackend();
    return true;
}

void ModusSwitcher::AutoLoginTestUser()
{
    const auto& build = GetWorld().Get<CommandBuildConfig>();
    if (SwitchActiveModus(build.DeveloperUsername, build.DeveloperPassword, kDevelopmentModus))
        StartRoutine(GetWorld().Get<TrainingGlobals>().Backend->Login(build.TestAccount, build.TestAccount, true, {}));
}

void ModusSwitcher::OnUpdate()
{
    using Engine::Key;
    const auto& input = GetWorld().Get<Engine::Input>();
    if (!_isReady || _switchedToTutorial ||
        !(input.IsHeld(Key::Control) && input.IsHeld(Key::Shift) && input.IsHeld(Key::T)))
        return;
    _switchedToTutorial = true;
    if (const auto& globals = GetWorld().Get<TrainingGlobals>();
        globals.ModusManager->ActiveModusName() == kDevelopmentModus)
        globals.Navigator->LoadTutorialScene();
}

std::string VersionText(Engine::World& world)
{
    const std::string& version = world.Get<CommandBuildConfig>().BundleVersion;
    const auto& modi = world.Get<TrainingGlobals>().ModusManager;
    if (!modi || !(modi->ActiveModus().Development || modi->ActiveModus().DemoActivated))
        return version;
    return version + " (" + modi->ActiveModusName() + ")";
}

} // namespace App
