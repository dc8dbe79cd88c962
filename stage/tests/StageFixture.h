#pragma once

#include "base/Encoding.h"
#include "base/Files.h"
#include "engine/assets/Archive.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scenes.h"
#include "framework/storage/LocalStorage.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/loading/ResourceHelper.h"
#include "stage/logging/GameDataLogger.h"
#include "stage/logging/Loggers.h"
#include "stage/navigation/Navigator.h"
#include "stage/platform/RUQPlatform.h"
#include "stage/platform/RuqPlatformDataManager.h"
#include "tools/platform/LearningPlatform.h"

#include <gmock/gmock.h>

namespace StageFramework
{

/// A world with the lasting services, in the mode "Production", and a learning platform that knows ann and bob.
class StageFixture : public testing::Test
{
protected:
    StageFixture()
    {
        using namespace Kiv::Framework;
        lms.AddAccount({.username = "ann", .password = "secret"});
        lms.AddAccount({.username = "bob", .password = "secret"});
        services.Listen(world.GetLog().Written, [this](const Engine::LogEntry& entry) {
            if (entry.level != Engine::LogLevel::Log)
                (entry.IsFailure() ? errors : warnings).push_back(entry.text);
        });
        services.Listen(world.At(Engine::Phase::Input), [this] { http.Finish(Engine::World::kSteppedFrameSeconds); });

        globals.PlatformDataManager = std::make_shared<RuqPlatformDataManager>(
            std::make_unique<DataSource>(preferenceFile), StorageCrypt("0123456789abcdef", "0123456789abcdef"),
            world.GetLog());
        const auto storage = std::make_shared<LocalStorage>(*globals.PlatformDataManager);
        globals.ModusManager =
            std::make_shared<ModusManager>(std::vector<Modus>{{"Standalone", true}, {"Production"}}, "Production",
                                           "1.0", *storage, DeveloperCredentials{"dev", "dev"});
        const auto note = [this](const Engine::LogEntry& entry) { appLog.push_back(entry); };
        platform->InitRuqPlatform([this] { return globals.ModusManager->ActiveModus(); },
                                  std::make_shared<DovLogger>(nullptr, true, note),
                                  {lms.GatewayUri(), lms.VersionUri()}, "1.0", globals.PlatformDataManager);
        services.GetEntity().Add<NavigatorInitializer>().CreateNavigator(
            platform, {"lobby", "store", "tutorial", "Login", "Lobby", "Store", "Tutorial"}, storage);
        globals.Navigator->CreateBackend();
    }
    ~StageFixture() override { lms.Heal(); }

    void Run(Base::Routine routine)
    {
        const auto id = services.StartRoutine(std::move(routine));
        ASSERT_TRUE(world.StepUntil([&] { return !services.IsRoutineRunning(id); }, 10));
    }
    void LogIn(const std::string& user) { Run(globals.Backend->Login(user, "secret", true, nullptr)); }
    /// Steps until that many requests have arrived at the path, and answers the last.
    Base::Json AwaitRequest(std::string_view path, std::size_t count = 1)
    {
        world.StepUntil([&] { return lms.Requests(path).size() >= count; }, 5);
        return lms.Requests(path).at(count - 1).Json();
    }
    [[nodiscard]] bool AppLogged(const std::string& text) const
    {
        return std::ranges::any_of(appLog, [&](const auto& entry) { return entry.text.find(text) != text.npos; });
    }

    Base::TemporaryFolder folder;
    StandIn::LearningPlatform lms{{"ORVTarvoloGreeting"}};
    Engine::Preferences preferenceFile{folder / "data/preferences.json"};
    std::vector<std::string> errors, warnings;
    std::vector<Engine::LogEntry> appLog;
    Engine::World world;
    Engine::HttpClient& http = world.Get<Engine::HttpClient>();
    TrainingGlobals& globals = world.Get<TrainingGlobals>();
    SceneSwitcher& services = world.Create("Services").Add<SceneSwitcher>();
    std::shared_ptr<RUQPlatform> platform = std::make_shared<RUQPlatform>(world);
};

} // namespace StageFramework
