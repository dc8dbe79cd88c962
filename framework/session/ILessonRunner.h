#pragma once

#include "framework/results/ScoreConfig.h"
#include "framework/session/Menu.h"

namespace Kiv::Framework
{

class ICaseRunner;

enum class DebugRunToFinishType
{
    Fail,
    Pass,
    Random
};

/// Carries one started lesson to its stored result.
/// The game sets the scores and both feedback lists, then calls `ManualFinish`.
class ILessonRunner
{
public:
    virtual ~ILessonRunner() = default;

    /// The lesson's result is stored when its last case finishes.
    virtual std::shared_ptr<ICaseRunner> NextCase() = 0;
    [[nodiscard]] virtual bool IsFinished() const = 0;
    [[nodiscard]] virtual std::string CurrentLessonId() const = 0;
    /// Empty before the first case.
    [[nodiscard]] virtual std::string CurrentCaseId() const = 0;
    /// The lesson's menu entry as it stands now.
    [[nodiscard]] virtual std::shared_ptr<const ILessonInfo> BuildInfo() const = 0;
    /// Ends the lesson, and computes and saves its result. The next sync sends it.
    virtual void ManualFinish() = 0;
    /// Runs the remaining cases to their end, and overwrites every score.
    virtual void DebugRunToFinish(DebugRunToFinishType type) = 0;
    [[nodiscard]] virtual int CaseCount() const = 0;
    /// -1 before the first case.
    [[nodiscard]] virtual int CurrentCaseIdx() const = 0;

    [[nodiscard]] virtual const ScoreMap& Scores() const = 0;
    virtual void SetScores(ScoreMap scores) = 0;
    [[nodiscard]] virtual const std::optional<std::vector<FeedbackLine>>& GuestFeedback() const = 0;
    virtual void SetGuestFeedback(std::vector<FeedbackLine> lines) = 0;
    [[nodiscard]] virtual const std::optional<std::vector<FeedbackLine>>& CoachFeedback() const = 0;
    virtual void SetCoachFeedback(std::vector<FeedbackLine> lines) = 0;
};

} // namespace Kiv::Framework
