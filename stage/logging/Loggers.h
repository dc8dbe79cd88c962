#pragma once

#include "engine/scene/Log.h"
#include "framework/LogService.h"

#include <cstdio>

namespace StageFramework
{

using DummyLogger = Kiv::Framework::NullLogger;

/// The game side's logger. A world service. After start-up the framework's `LogService` holds the same one.
struct FELogService
{
    void InitFeLogService(std::shared_ptr<Kiv::Framework::IDovLogger> logger) { Instance = std::move(logger); }

    std::shared_ptr<Kiv::Framework::IDovLogger> Instance = std::make_shared<DummyLogger>();
};

/// The app's logger. None of its entries opens the error popup: only the engine's log does.
class DovLogger final : public Kiv::Framework::IDovLogger
{
public:
    using LogAction = std::function<void(const Engine::LogEntry&)>;

    /// `fileLogger` may be null. `logAction` is called only if `doLogAction` is set.
    DovLogger(std::shared_ptr<IDovLogger> fileLogger, bool doLogAction, LogAction logAction)
        : _fileLogger(std::move(fileLogger)), _logAction(std::move(logAction)), _doLogAction(doLogAction)
    {
    }

    void LogInfo(std::string_view message, std::string_view category) override;
    void LogWarning(std::string_view message, std::string_view category) override;
    void LogError(std::string_view message, std::string_view category) override;
    void LogFatal(std::string_view message, std::string_view category) override;

    [[nodiscard]] static std::string Message(std::string_view message, std::string_view category);

private:
    void Show(Engine::LogLevel level, std::string_view message, std::string_view category) const;

    std::shared_ptr<IDovLogger> _fileLogger;
    LogAction _logAction;
    bool _doLogAction;
};

/// A logger that writes the level as a word in a line of text.
class LineLogger : public Kiv::Framework::IDovLogger
{
public:
    void LogInfo(std::string_view message, std::string_view category) final { Log("info", message, category); }
    void LogWarning(std::string_view message, std::string_view category) final { Log("warning", message, category); }
    void LogError(std::string_view message, std::string_view category) final { Log("error", message, category); }
    void LogFatal(std::string_view message, std::string_view category) final { Log("fatal", message, category); }

    virtual void Log(std::string_view type, std::string_view message, std::string_view category) = 0;
};

/// Writes plain entries to the engine's log, for the categories in its filter.
class DebugLogLogger final : public LineLogger
{
public:
    explicit DebugLogLogger(Engine::Log& log) : _log(log) {}

    void Log(std::string_view type, std::string_view message, std::string_view category) override;

    std::vector<std::string> CategoryFilter{std::string(Kiv::Framework::kDefaultLogCategory)};

private:
    Engine::Log& _log;
};

class FileLogger final : public LineLogger
{
public:
    /// Starts `filename` + ".log" afresh in the system's temporary folder, or throws.
    explicit FileLogger(const std::string& filename);

    void Log(std::string_view type, std::string_view message, std::string_view category) override;
    /// Closes the file. Later entries are dropped.
    void Dispose() { _streamWriter.reset(); }

    [[nodiscard]] const std::string& Path() const { return _path; }

private:
    std::string _path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _streamWriter;
};

} // namespace StageFramework
