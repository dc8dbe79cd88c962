#pragma once

#include "framework/platform/IPlatform.h"
#include "framework/storage/ModusManager.h"

namespace Engine
{
class World;
}

namespace StageFramework
{

struct PlatformAddresses
{
    /// Either is empty when there is no such server.
    std::string uriToLmsGateway;
    std::string appVersionCheckUri;
};

/// The engine's services, in the form that the framework asks for.
class RUQPlatform final : public Kiv::Framework::IPlatform, public Kiv::Framework::IDateTimeProvider
{
public:
    /// Its random numbers are seeded from the world's, so that a world's seed settles them too.
    explicit RUQPlatform(Engine::World& world);

    /// `activeModus` is asked at every request. The logger becomes that of `FELogService`.
    void InitRuqPlatform(std::function<Kiv::Framework::Modus()> activeModus,
                         std::shared_ptr<Kiv::Framework::IDovLogger> logger, PlatformAddresses addresses,
                         std::string appVersion, std::shared_ptr<IPlatformDataManager> platformDataManager);

    /// In a demo mode nothing leaves the device.
    [[nodiscard]] std::unique_ptr<Kiv::Framework::IHttpRequest> HttpRequest(const std::string& uri, std::string data,
                                                                            const std::string& contentType,
                                                                            const Header& requestHeader) override;
    [[nodiscard]] std::shared_ptr<Kiv::Framework::IDovLogger> Logger() const override;
    [[nodiscard]] std::shared_ptr<Kiv::Framework::IRandomProvider> RandomProvider() const override { return _random; }
    [[nodiscard]] Base::TimedWait TestDelayObject() const override { return Base::Seconds(2); }
    [[nodiscard]] std::string UriToLmsGateway() const override { return _addresses.uriToLmsGateway; }
    [[nodiscard]] std::string AppVersionCheckUri() const override { return _addresses.appVersionCheckUri; }
    [[nodiscard]] std::string AppVersion() const override { return _appVersion; }
    [[nodiscard]] Base::DateTime Now() const override { return Base::DateTime::Now(); }

    // A failure of either is an error in the engine's log, and so opens the error popup.
    void Deserialize(std::string_view text, std::string_view typeName, const RecordReader& read) override;
    [[nodiscard]] std::string Serialize(const Base::Json& value, std::string_view typeName) override;

    [[nodiscard]] std::string Data() override { return _platformDataManager->Data(); }
    bool SetData(std::string_view bytes) override { return _platformDataManager->SetData(bytes); }
    void BackUpData() override { _platformDataManager->BackUpData(); }
    [[nodiscard]] Kiv::Framework::DeviceRecord& Record() override { return _platformDataManager->Record(); }

    /// A text that ships with the app, below assets/resources/RUQ. A missing one is logged as an error.
    [[nodiscard]] std::optional<std::string> OpenReader(std::string resourceId) const;
    void CloseFileLogger() const;

private:
    Engine::World& _world;
    std::shared_ptr<Kiv::Framework::IDovLogger> _logger;
    std::function<Kiv::Framework::Modus()> _activeModus;
    std::shared_ptr<IPlatformDataManager> _platformDataManager;
    std::shared_ptr<Kiv::Framework::IRandomProvider> _random;
    PlatformAddresses _addresses;
    std::string _appVersion;
};

} // namespace StageFramework
