/*
 * Watches the engine's log and answers the first failure that is not ignored with a popup and a
 * report. HandleLog is the gate: it filters entries, shows the popup, and either sends the report
 * or keeps the entry until InitErrorHandler has been called. InitErrorHandler then replays the
 * kept entry through the same gate, now with the real settings and captions. The report reads the
 * session, mode and navigator from TrainingGlobals, so these must be in place before that call.
 */
#include "stage/logging/ErrorHandler.h"

#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "framework/platform/IPlatformDataManager.h"
#include "stage/logging/Loggers.h"
#include "stage/navigation/Navigator.h"
#include "stage/navigation/ScreenFader.h"
#include "stage/platform/PlatformInfo.h"

#include <fmt/format.h>

#include <cstdlib>

namespace StageFramework
{
namespace
{

using Kiv::Framework::FwLabel;

// At this scale one second of game time takes 100,000 real seconds.
constexpr float kStalledTimeScale = 0.00001f;
// In characters. A shorter stack is reported whole.
constexpr int kLongestStackText = 15000;
constexpr std::string_view kRule = "================================";
constexpr const char* kEngineVersion = "1.0";

// Matched as parts of the log text, with case, so a longer message around one of them is ignored
// too.
constexpr std::string_view kIgnoredTexts[] = {"Cannot create FMOD::Sound instance for resource",
                                              "FMOD failed to initialize the output device", "EGL_BAD_NATIVE_WINDOW",
                                              "<RI.Hid> Failed"};

std::string SystemLanguage()
{
    const char* locale = std::getenv("LANG");
    // "en_US.UTF-8" gives "en_US". A name without a dot is kept whole, and an unset or empty
    // variable gives "Unknown".
    const std::string_view name = locale && *locale ? locale : "Unknown";
    return std::string(name.substr(0, name.find('.')));
}

} // namespace

void ErrorHandler::OnCreate()
{
    // These captions serve until the labels exist, for an error that keeps start-up from ever getting that far.
    _canvas = GetEntity().AddChild("Popup").Add<Engine::Canvas>("ErrorPopup", ScreenFader::kCoverOrder + 1);
    _errorHeader = _canvas->Add<Engine::Text>("header", "Oops…");
    _errorMessage = _canvas->Add<Engine::Text>("message", "Something unexpected happened…");
    _closeButton = _canvas->Add<Engine::Button>("close", "Close");
    _canvas->SetModal(true);
    _canvas->SetShown(false);
    Listen(_closeButton->Clicked, [this] { CloseApp(); });
    // The load mode is not looked at, so a scene that is added to a running one also restarts the
    // scene play time.
    Listen(GetWorld().Get<Engine::Scenes>().Loaded,
           [this](const std::string&, Engine::LoadMode) { _sceneLoadedAtSeconds = GetTime().GameSeconds(); });
}

void ErrorHandler::OnEnable()
{
    // OnDisable drops this subscription, so errors logged while the component is disabled pass
    // unnoticed.
    _onLog = GetLog().Written.Subscribe([this](const Engine::LogEntry& entry) { HandleLog(entry); });
}

void ErrorHandler::OnLateUpdate()
{
    // The game runs on behind the popup, and may take the mouse back at any time.
    if (_isPopupActivated)
        GetWorld().Get<Engine::Input>().SetCursorCaptured(false);
}

void ErrorHandler::InitErrorHandler(std::string logUrl, std::string storeType, CourseSettings courseSettings,
                                    std::string bundleVersion)
{
    _logUrl = std::move(logUrl);
    _storeType = std::move(storeType);
    _courseSettings = std::move(courseSettings);
    _bundleVersion = std::move(bundleVersion);
    // Must be set before the replay below, or HandleLog would merely store the early error again.
    _isInitialized = true;

    const auto& globals = GetWorld().Get<TrainingGlobals>();
    _errorHeader->SetText(globals.Label(FwLabel::ErrorHeader));
    _errorMessage->SetText(globals.Label(FwLabel::ErrorMessage));
    _closeButton->SetText(globals.Label(FwLabel::ErrorButton));

    // The early error was judged by default settings. Clearing the popup state first lets
    // HandleLog treat it as a first error; otherwise it would count as a further one, slow the
    // game and send no report. If the course disables the popup, it now stays hidden.
    if (const auto early = std::exchange(_errorBeforeInit, std::nullopt))
    {
        _isPopupActivated = false;
        _canvas->SetShown(false);
        HandleLog(*early);
    }
}

void ErrorHandler::HandleLog(const Engine::LogEntry& entry)
{
    if (!entry.IsFailure() || _courseSettings.DisableErrorPopup || IgnoreErrorsCheck(entry.text))
        return;
    // The flag is raised before the report is made, so an error logged during the reporting ends
    // up in this branch and cannot start a second report.
    if (std::exchange(_isPopupActivated, true))
    {
        GetTime().SetScale(kStalledTimeScale);
        return;
    }
    _canvas->SetShown(true);
    // Just the first early error is kept, since later ones have already returned above.
    if (_isInitialized)
        SendReport(entry);
    else
        _errorBeforeInit = entry;
}

bool ErrorHandler::IgnoreErrorsCheck(std::string_view logString)
{
    return std::ranges::any_of(kIgnoredTexts, [&](auto text) { return logString.find(text) != logString.npos; });
}

void ErrorHandler::CloseApp() const
{
    GetWorld().Quit();
}

void ErrorHandler::SendReport(const Engine::LogEntry& entry)
{
    // The map goes to the gateway and the text to the logger. The text is written even when there
    // is no address to post to.
    const Report report = BuildReport(entry);
    if (!_logUrl.empty())
        StartRoutine(
            SendLogToGateway(GetWorld().Get<TrainingGlobals>().PlatformDataManager->SerializeObject(report.map)));
    GetWorld().Get<FELogService>().Instance->LogError(report.text + '\n');
}

Base::Routine ErrorHandler::SendLogToGateway(std::string log)
{
    return Engine::Completion(GetWorld().Get<Engine::HttpClient>().Start({.url = _logUrl, .body = std::move(log)}));
}

void ErrorHandler::Report::AddKeyValue(const std::string& key, std::string value)
{
    // The line is built first because the value is moved away next. When a key is added twice, the
    // map keeps the last value while the text shows both.
    AddLine(key + ": " + value);
    map[key] = std::move(value);
}

void ErrorHandler::Report::AddLine(std::string_view line)
{
    text.append(line).push_back('\n');
}

// Rules and blank lines go through AddLine and so appear in the text alone; the map holds nothing
// but the named values.
ErrorHandler::Report ErrorHandler::BuildReport(const Engine::LogEntry& entry) const
{
    Report report;
    report.AddLine(kRule);
    report.AddLine(kRule);
    report.AddKeyValue("Error", entry.text);
    report.AddLine(kRule);
    report.AddKeyValue("Stack trace", entry.stack.substr(0, kLongestStackText));
    report.AddLine(kRule);
    AddGameState(report);
    report.AddLine(kRule);
    AddDevice(report);
    report.AddLine(kRule);
    report.AddLine(kRule);
    return report;
}

void ErrorHandler::AddGameState(Report& report) const
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    // Both play times are in game seconds, so they hardly grow once the time scale has been
    // lowered. With 125.50 now and a scene loaded at 100.25, the scene play time reads "25.25".
    // Before the first scene load is heard, it equals the app play time.
    const double now = GetTime().GameSeconds();
    report.AddKeyValue("App version", _bundleVersion);
    // Without a session the report has no user entry, and without a running lesson it has no
    // lesson or case entry.
    if (const auto session = globals.UserSession())
        report.AddKeyValue("User", session->User());
    report.AddKeyValue("App Mode", globals.ModusManager->ActiveModusName());
    report.AddKeyValue("Store type", _storeType);
    report.AddKeyValue("Current scene", GetWorld().Get<Engine::Scenes>().ActiveName());
    report.AddKeyValue("App play Time", fmt::format("{:.2f}", now));
    report.AddKeyValue("Scene play time", fmt::format("{:.2f}", now - _sceneLoadedAtSeconds));
    if (const auto& runner = globals.Navigator->CurrentLessonRunner)
    {
        report.AddKeyValue("Lesson", runner->CurrentLessonId());
        report.AddKeyValue("Case", runner->CurrentCaseId());
    }
}

void ErrorHandler::AddDevice(Report& report) const
{
    const Engine::DeviceInfo device = Engine::ReadDeviceInfo();
    const auto& traits = GetWorld().Get<DeviceTraits>();
    const auto& display = GetWorld().Get<Engine::Display>();
    report.AddKeyValue("Platform", traits.platform);
    report.AddKeyValue(fmt::format("{} version", Kiv::Framework::kEngineName), kEngineVersion);
    report.AddKeyValue("System language", SystemLanguage());
    report.AddLine(" ");
    report.AddKeyValue("Operating system", device.operatingSystem);
    report.AddKeyValue("Device type", traits.DeviceType());
    report.AddKeyValue("Device model", device.model);
    report.AddKeyValue("CPU type", device.processor);
    report.AddKeyValue("CPU count", std::to_string(device.processorCount));
    // Written as a bare number of megabytes.
    report.AddKeyValue("System memory", std::to_string(device.memoryMegabytes));
    report.AddLine(" ");
    report.AddKeyValue("Graphics device", display.graphics.device);
    report.AddKeyValue("Graphics Vendor", display.graphics.vendor);
    report.AddKeyValue("Graphics Version", display.graphics.version);
    report.AddLine(" ");
    report.AddKeyValue("Resolution", PlatformInfo::Resolution(GetWorld()));
    // Drops trailing zeros, so 96.0 is written as "96".
    report.AddKeyValue("DPI", fmt::format("{:g}", display.dotsPerInch));
    report.AddKeyValue("Full screen", display.fullScreen ? "True" : "False");
    // A square display counts as landscape.
    report.AddKeyValue("Orientation", display.size.x >= display.size.y ? "Landscape" : "Portrait");
}

} // namespace StageFramework
