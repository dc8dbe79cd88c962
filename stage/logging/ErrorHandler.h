#pragma once

#include "engine/ui/Widgets.h"
#include "framework/platform/Serialization.h"
#include "stage/CourseSettings.h"

namespace StageFramework
{

/// The last line of defence. At the first error in the engine's log it shows a popup that only lets the trainee close
/// the app, and posts one report. Further errors all but stop the game's time.
class ErrorHandler final : public Engine::Component
{
public:
    static constexpr const char* kTag = "ErrorHandler";

    /// An empty `logUrl` posts nothing. An error before this call shows the popup too, and is reported from here.
    void InitErrorHandler(std::string logUrl, std::string storeType, CourseSettings courseSettings,
                          std::string bundleVersion);
    void HandleLog(const Engine::LogEntry& entry);
    /// Harmless complaints of sound, display and input drivers.
    [[nodiscard]] static bool IgnoreErrorsCheck(std::string_view logString);
    void CloseApp() const;

    [[nodiscard]] bool IsPopupActivated() const { return _isPopupActivated; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _onLog.Reset(); }
    void OnDestroy() override { GetTime().SetScale(1); }
    void OnLateUpdate() override;

private:
    /// The same pairs as a map for the platform and as text for the log.
    struct Report
    {
        void AddKeyValue(const std::string& key, std::string value);
        void AddLine(std::string_view line);

        Kiv::Framework::TextMap map;
        std::string text;
    };

    [[nodiscard]] Report BuildReport(const Engine::LogEntry& entry) const;
    void AddGameState(Report& report) const;
    void AddDevice(Report& report) const;
    void SendReport(const Engine::LogEntry& entry);
    Base::Routine SendLogToGateway(std::string log);

    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::Text> _errorHeader;
    Engine::Handle<Engine::Text> _errorMessage;
    Engine::Handle<Engine::Button> _closeButton;
    bool _isPopupActivated = false;
    bool _isInitialized = false;
    std::optional<Engine::LogEntry> _errorBeforeInit;
    std::string _storeType;
    std::string _logUrl;
    CourseSettings _courseSettings;
    std::string _bundleVersion;
    double _sceneLoadedAtSeconds = 0;
    Base::Subscription _onLog;
};

} // namespace StageFramework
