/*
 * Hands out a lesson's cases one at a time and turns the scores and feedback set meanwhile into a
 * stored result. `NextCase` subscribes to each runner it hands out, and the event leads to
 * `OnRunnerFinished`, which does nothing until the last case has been started. `ManualFinish`
 * reaches the same step without the event. There the calculator derives a status, which goes to
 * the user state together with the scores and feedback.
 */
#include "framework/session/LessonRunner.h"

#include "base/Errors.h"
#include "framework/session/BackendSession.h"
#include "framework/session/CaseRunners.h"

namespace Kiv::Framework
{
namespace
{

FeedbackList ToStored(const std::vector<FeedbackLine>& lines)
{
    std::vector<FeedbackLineData> stored;
    for (const FeedbackLine& line : lines)
        stored.push_back({line.Id, line.Score, line.Feedback, line.Type});
    return stored;
}

ObjectiveList ToStored(const ScoreMap& scores)
{
    std::vector<ObjectiveData> stored;
    for (const auto& [objective, score] : scores)
        stored.push_back({.Id = objective, .Score = score});
    return stored;
}

} // namespace

LessonRunner::LessonRunner(std::shared_ptr<BackendSession> session, std::shared_ptr<const Lesson> lesson,
                           const ICourseResultCalculator& courseResultCalculator)
    : _lesson(std::move(lesson)), _session(std::move(session)), _courseResultCalculator(courseResultCalculator)
{
}

std::shared_ptr<ICaseRunner> LessonRunner::NextCase()
{
    if (IsFinished())
        throw Base::UsageError("The lesson has no next case: " + _lesson->Id);
    // The count of started cases is also the index of the next one: after two starts it is 2, and
    // `Cases[2]` is the third case.
    const auto& next = _lesson->Cases[_currentCaseNumber];
    if (!next)
        throw Base::UsageError("The lesson's next case does not exist: " + _lesson->Id);

    const auto* video = dynamic_cast<const IVideoCaseDefinition*>(next.get());
    std::shared_ptr<ICaseRunner> runner = video ? std::make_shared<VideoCaseRunner>(video->Videos)
                                                : _session->CreateCaseRunner(*next, _lesson->SeedOverride);
    if (!runner)
        throw Base::UsageError("The case has no runner: " + next->Id);

    // Nothing changes until the checks above have passed, so a call that throws there leaves the
    // lesson at the same case.
    ++_currentCaseNumber;
    _currentCase = next;
    _currentRunner = runner;
    _onCaseFinished.push_back(runner->Finished.Subscribe([this](ICaseRunner&) { OnRunnerFinished(); }));
    return runner;
}

std::shared_ptr<const ILessonInfo> LessonRunner::BuildInfo() const
{
    return _session->MenuBuilder().BuildLessonInfo(_lesson);
}

void LessonRunner::ManualFinish()
{
    // Moving the count to the end makes `IsFinished` true, without which the next call would
    // return early.
    _currentCaseNumber = CaseCount();
    OnRunnerFinished();
}

void LessonRunner::DebugRunToFinish(DebugRunToFinishType type)
{
    _debugRunToFinishType = type;
    // `NextCase` has already counted the current case, so the loop below would miss it.
    if (_currentRunner)
        _currentRunner->RunToFinish();
    while (!IsFinished())
        NextCase()->RunToFinish();
}

void LessonRunner::OnRunnerFinished()
{
    if (!IsFinished())
        return;
    // An empty list passes this check; a list that was never set does not.
    if (!_guestLines || !_coachLines)
        throw Base::UsageError("A lesson cannot finish before its guest and coach feedback are set.");
    if (_debugRunToFinishType)
        FillDebugScores(*_debugRunToFinishType);

    const ObjectiveList scores = ToStored(_scores);
    const FeedbackList guestFeedback = ToStored(*_guestLines);
    const FeedbackList coachFeedback = ToStored(*_coachLines);
    const LessonResult result = _courseResultCalculator.CalculateLessonResult(_lesson->Id, _lesson->Course, scores,
                                                                              guestFeedback, coachFeedback);
    _session->UserState().FinishLesson(_lesson->Course, _lesson->Id, result.Status, scores, guestFeedback,
                                       coachFeedback);
}

// Replaces scores in place, so only objectives already in the map get one, and an empty map stays
// empty.
void LessonRunner::FillDebugScores(DebugRunToFinishType type)
{
    MsRandom random;
    for (auto& [objective, score] : _scores)
    {
        if (type == DebugRunToFinishType::Random)
            score = Base::Decimal::FromDouble(random.NextDouble());
        else
            score = type == DebugRunToFinishType::Pass ? 1 : 0;
    }
}

} // namespace Kiv::Framework
