#pragma once

#include "base/Files.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "framework/Backend.h"
#include "framework/session/IBackendSession.h"
#include "framework/tests/TestContent.h"
#include "stage/platform/RUQPlatform.h"

namespace Kiv::Framework
{

inline const StorageCrypt kTestCrypt("0123456789abcdef", "fedcba9876543210");

struct LogRecorder : IDovLogger
{
    void LogInfo(std::string_view message, std::string_view) override { text.append(message) += '\n'; }
    void LogWarning(std::string_view message, std::string_view) override { text.append("W: ").append(message) += '\n'; }
    void LogError(std::string_view message, std::string_view) override { text.append("E: ").append(message) += '\n'; }
    void LogFatal(std::string_view message, std::string_view category) override { LogError(message, category); }

    std::string text;
};

/// One run of the app, as far as the framework needs it: the real platform object over a real preference file.
class TestRun
{
public:
    TestRun(const std::string& file, std::shared_ptr<LogRecorder> log);

    void Connect(const std::string& gateway, const std::string& versionUri = "", const std::string& version = "");

    bool demo = false;
    Engine::Preferences preferences;
    Engine::World world;
    StageFramework::RUQPlatform platform{world};

private:
    std::shared_ptr<LogRecorder> _log;
    std::shared_ptr<IPlatformDataManager> _data;
    Base::Subscription _onLog;
};

/// A trainee's device, on which the app can be started again and again.
class TestDevice
{
public:
    /// Without a gateway it runs on the test client, whose password is "test".
    explicit TestDevice(std::string gateway = "");

    void Restart();
    /// Replaces the facade, as every typed login does.
    void NewBackend();

    LoginResult Login(const std::string& user, const std::string& password, bool remember = true) const;
    NetworkResult Sync() const;
    IBackendSession& Session() const;
    std::shared_ptr<const ILessonInfo> Entry(std::string_view lesson) const;
    /// Finishes the lesson with this score for Address and for Contact, a guest's line and the coach's.
    void Play(std::string_view lesson, Base::Decimal score) const;

    /// The record's JSON, as a new run would find it.
    std::string SavedText() const;
    void SaveText(std::string_view text);

    const Base::TemporaryFolder folder;
    const std::string file = folder / "data/preferences.json";
    const std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    std::unique_ptr<TestRun> run;
    std::shared_ptr<TestTrainer> trainer;
    std::shared_ptr<Backend> backend;

private:
    std::string _gateway;
};

} // namespace Kiv::Framework
