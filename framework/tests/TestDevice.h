#pragma once

#include "base/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "framework/Backend.h"
#include "framework/platform/IPlatform.h"
#include "framework/session/IBackendSession.h"
#include "framework/tests/TestContent.h"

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

/// The least that one run of an application must provide: real HTTP and a real preference file.
class TestPlatform : public IPlatform
{
public:
    TestPlatform(const std::string& file, std::shared_ptr<LogRecorder> log) : preferences(file), _log(std::move(log)) {}

    std::unique_ptr<IHttpRequest> HttpRequest(const std::string& uri, std::string data, const std::string& contentType,
                                              const Header& requestHeader) override;
    std::shared_ptr<IDovLogger> Logger() const override { return _log; }
    std::shared_ptr<IRandomProvider> RandomProvider() const override;
    Base::TimedWait TestDelayObject() const override { return {}; }
    std::string UriToLmsGateway() const override { return gateway; }
    std::string AppVersionCheckUri() const override { return versionUri; }
    std::string AppVersion() const override { return version; }

    void Deserialize(std::string_view text, std::string_view typeName, const RecordReader& read) override;
    std::string Serialize(const Base::Json& value, std::string_view) override { return value.Write(); }
    std::string Data() override;
    bool SetData(std::string_view bytes) override;
    void BackUpData() override { preferences.SetString("backup", preferences.GetString("storage")); }
    DeviceRecord& Record() override { return _record; }

    std::string gateway;
    std::string versionUri;
    std::string version;
    bool demo = false;
    Engine::Preferences preferences;

private:
    std::shared_ptr<LogRecorder> _log;
    Engine::HttpClient _http;
    DeviceRecord _record{kTestCrypt};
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
    std::unique_ptr<TestPlatform> platform;
    std::shared_ptr<TestTrainer> trainer;
    std::shared_ptr<Backend> backend;

private:
    std::string _gateway;
};

} // namespace Kiv::Framework
