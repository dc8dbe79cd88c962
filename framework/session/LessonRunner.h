/*
 * Holds the state of one lesson in progress: the count of started cases, the current case and its
 * runner, and the scores and feedback supplied from outside. The count drives the lesson, as it
 * gives the current index and decides when the lesson is finished. Both feedback lists must be set
 * before the last case finishes or `ManualFinish` is called, because the result is computed at
 * that point.
 */
#pragma once

#include "base/Event.h"
#include "framework/catalogue/DbMenu.h"
#include "framework/session/ILessonRunner.h"

namespace Kiv::Framework
{

class BackendSession;
class ICourseResultCalculator;

class LessonRunner : public ILessonRunner
{
public:
    /// The calculator is the session's, which the runner keeps alive.
    LessonRunner(std::shared_ptr<BackendSession> session, std::shared_ptr<const Lesson> lesson,
                 const ICourseResultCalculator& courseResultCalculator);

    std::shared_ptr<ICaseRunner> NextCase() override;
    // True as soon as the last case has been started, not when it has ended. With three cases it
    // turns true on the third `NextCase`, and a lesson without cases is finished from the start.
    [[nodiscard]] bool IsFinished() const override { return _currentCaseNumber == CaseCount(); }
    [[nodiscard]] std::string CurrentLessonId() const override { return _lesson->Id; }
    [[nodiscard]] std::string CurrentCaseId() const override { return _currentCase ? _currentCase->Id : ""; }
    [[nodiscard]] std::shared_ptr<const ILessonInfo> BuildInfo() const override;
    void ManualFinish() override;
    void DebugRunToFinish(DebugRunToFinishType type) override;
    [[nodiscard]] int CaseCount() const override { return static_cast<int>(_lesson->Cases.size()); }
    [[nodiscard]] int CurrentCaseIdx() const override { return _currentCaseNumber - 1; }
    /// How many cases have been started.
    [[nodiscard]] int CurrentCaseNumber() const { return _currentCaseNumber; }

    [[nodiscard]] const ScoreMap& Scores() const override { return _scores; }
    void SetScores(ScoreMap scores) override { _scores = std::move(scores); }
    [[nodiscard]] const std::optional<std::vector<FeedbackLine>>& GuestFeedback() const override { return _guestLines; }
    void SetGuestFeedback(std::vector<FeedbackLine> lines) override { _guestLines = std::move(lines); }
    [[nodiscard]] const std::optional<std::vector<FeedbackLine>>& CoachFeedback() const override { return _coachLines; }
    void SetCoachFeedback(std::vector<FeedbackLine> lines) override { _coachLines = std::move(lines); }

private:
    void OnRunnerFinished();
    void FillDebugScores(DebugRunToFinishType type);

    int _currentCaseNumber = 0;
    ScoreMap _scores;
    // Absent until set, which `OnRunnerFinished` tells apart from an empty list.
    std::optional<std::vector<FeedbackLine>> _guestLines;
    std::optional<std::vector<FeedbackLine>> _coachLines;
    std::shared_ptr<const Lesson> _lesson;
    std::shared_ptr<BackendSession> _session;
    std::shared_ptr<const ICaseDefinition> _currentCase;
    const ICourseResultCalculator& _courseResultCalculator;
    std::shared_ptr<ICaseRunner> _currentRunner;
    std::optional<DebugRunToFinishType> _debugRunToFinishType;
    // One subscription for each case started, kept as long as this object lives.
    std::vector<Base::Subscription> _onCaseFinished;
};

} // namespace Kiv::Framework
