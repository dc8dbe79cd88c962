/*
 * Defines what a case offers while it is played: a finished state, an event that announces the
 * end, and a way to run to that end. The base class raises the event but refuses the run, and the
 * video runner adds a position in a list of videos.
 */
#pragma once

#include "base/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Kiv::Framework
{

/// A case while it is played.
class ICaseRunner
{
public:
    virtual ~ICaseRunner() = default;

    [[nodiscard]] virtual bool IsFinished() const = 0;
    /// Raises `Finished`.
    virtual void OnFinished() = 0;
    virtual void RunToFinish() = 0;

    Base::Event<ICaseRunner&> Finished;
};

class CaseRunnerBase : public ICaseRunner
{
public:
    void OnFinished() override { Finished.Raise(*this); }
    /// Raises `NotImplementedError`.
    void RunToFinish() override;
};

class IVideoCaseRunner
{
public:
    virtual ~IVideoCaseRunner() = default;

    [[nodiscard]] virtual std::optional<std::string> CurrentVideo() const = 0;
    /// Past the last video it answers none and finishes the case.
    virtual std::optional<std::string> TryGetNextVideo() = 0;
    virtual std::optional<std::string> TryGetPreviousVideo() = 0;
};

class VideoCaseRunner : public CaseRunnerBase, public IVideoCaseRunner
{
public:
    // Members are initialised in declaration order, so `_videos` must stay declared before
    // `_isFinished`, which reads it. A case without videos starts out finished, with no event
    // raised.
    explicit VideoCaseRunner(std::vector<std::string> videos) : _videos(std::move(videos)), _isFinished(_videos.empty())
    {
    }

    [[nodiscard]] bool IsFinished() const override { return _isFinished; }
    [[nodiscard]] std::optional<std::string> CurrentVideo() const override;
    std::optional<std::string> TryGetNextVideo() override;
    std::optional<std::string> TryGetPreviousVideo() override;

private:
    std::size_t _currentVideoIdx = 0;
    std::vector<std::string> _videos;
    bool _isFinished;
};

} // namespace Kiv::Framework
