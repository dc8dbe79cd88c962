/*
 * Fills the result screen for the course that is selected on the TV. The verdict comes from the
 * back-end's course row and the course's status, while the bars come from a result that the
 * session builds anew at each refresh. Fixed captions are set once in `Init`; the rest changes in
 * `UpdateState`, and closing leads back to the menu.
 */
#include "game/lobby/tv/ScorePanel.h"

#include "backend/TrainerBackend.h"
#include "framework/session/IBackendSession.h"

using namespace Engine;
using namespace Kiv::Framework;

namespace Area
{

ScorePanel::ScorePanel(TVManager& tvManager, Group& group)
    : PanelBase(tvManager, group), _courseResultText(group.Add<Text>("verdict")),
      _scoreIndicator(group.Add<Picture>("total")), _objectiveContainer(group.Add<List>("objectives")),
      _closeButton(AddButton("close", [this] { OnCloseClicked(); }))
{
}

void ScorePanel::Init()
{
    _scoreIndicator.SetText(Label(FwLabel::MissionScore));
    _closeButton.SetText(Label(FwLabel::CloseButton));
}

void ScorePanel::UpdateState()
{
    const auto& course = _tv.Selection().SelectedCourse;
    const auto session = Globals().UserSession();
    // Without a course or a session, the panel keeps what it showed before.
    if (!course || !session)
        return;

    const auto& row = Globals().TrainerBackend->GetCourse(course->Id);
    const bool isPassed = course->Status.IsPassed();
    // Any status but passed takes the failed text here, one that was never attempted included.
    _courseResultText.SetText(std::string(isPassed ? row.Completed : row.Failed));
    _courseResultText.SetState(isPassed ? "passed" : "failed");

    const CourseResult result = session->BuildCourseResult(course->Id);
    // A course without a score gets an empty bar.
    _scoreIndicator.SetFill(result.CourseScore ? result.CourseScore->Score.ToFloat() : 0);
    SetObjectives(result);
}

void ScorePanel::SetObjectives(const CourseResult& courseResult)
{
    // Cleared before the early return, so a result without objectives doesn't keep the bars of the
    // previous course.
    _objectiveContainer.Clear();
    if (!courseResult.CourseScore || !courseResult.CourseScore->Objectives)
        return;
    for (const ObjectiveResult& objective : *courseResult.CourseScore->Objectives)
    {
        auto& line = _objectiveContainer.AddRow<Picture>();
        line.SetText(Globals().TrainerBackend->GetObjectiveTitle(objective.Id));
        line.SetFill(objective.Score.ToFloat());
    }
}

void ScorePanel::OnCloseClicked()
{
    _tv.PlayTvClick();
    _tv.ShowPanel(Panel::Menu);
}

} // namespace Area
