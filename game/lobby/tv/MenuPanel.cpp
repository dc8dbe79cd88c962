/*
 * Lets the trainee browse courses and lessons and start one. UpdateMenuUserData fetches the menu
 * and restores the selection, UpdateCourseData shows the current course, UpdateLessonData its
 * tabs, and SetActiveLevel one lesson; each of the last three leads on to the next. The current
 * course index is the panel's own, while the chosen course and lesson live in the TV's selection,
 * where other panels read them. The menu has to be loaded and not empty before a course can be
 * shown.
 */
#include "game/lobby/tv/MenuPanel.h"

#include "framework/storage/ModusManager.h"
#include "game/scoring/LockManager.h"
#include "stage/helpers/Utilities.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;
using namespace Kiv::Framework;

namespace Area
{
namespace
{

const std::string kCourseImagePrefix = "course_";

template <typename Items, typename Match>
std::optional<int> IndexWhere(const Items& items, Match matches)
{
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

std::optional<int> IndexOfLesson(const auto& lessons, const ILessonInfo* wanted)
{
    // Compares ids and not pointers, because the menu is built anew and the same lesson may then
    // be another object. A null lesson matches nothing.
    return IndexWhere(lessons, [&](const auto& lesson) { return wanted && lesson->LessonId == wanted->LessonId; });
}

int FirstLessonToDo(const auto& lessons)
{
    // Gives 0 when every lesson is complete, but also when there are none, so callers have to
    // check for an empty list themselves.
    return IndexWhere(lessons, [](const auto& lesson) { return !lesson->State.IsComplete(); }).value_or(0);
}

} // namespace

LevelTab::LevelTab(Group& row, std::function<void()> onSelected)
    : Tab(row, std::move(onSelected)), _starImage(row.Add<Picture>("star"))
{
}

void LevelTab::InitLevelTab(int levelIdx, const ILessonInfo& lessonInfo)
{
    const auto& locale = GetWorld().Get<StageFramework::TrainingGlobals>().CurrentLocale;
    // Indices count from 0 and the labels from 1, written in the digits of the trainee's locale.
    _row.SetText(StageFramework::Utilities::GetCultureInfo(locale.Locale).InNativeDigits(levelIdx + 1));
    _starImage.SetState(StatusLook(lessonInfo.State));
}

MenuPanel::MenuPanel(TVManager& tvManager, Group& group)
    : PanelBase(tvManager, group), _courseImage(group.Add<Picture>("picture")),
      _courseDescription(group.Add<Text>("courseText")), _courseDots(group.Add<List>("dots")),
      _previousButton(AddButton("previous", [this] { OnCourseStep(-1); })),
      _nextButton(AddButton("next", [this] { OnCourseStep(1); })),
      _courseResultButton(AddButton("courseResult", [this] { OnResultClicked(Panel::Score); })),
      _tabContainer(group.Add<List>("tabs")), _levelHeader(group.Add<Text>("lesson")),
      _levelDescription(group.Add<Text>("lessonText")),
      _levelResultButton(AddButton("lessonResult", [this] { OnResultClicked(Panel::Feedback); })),
      _startLevelButton(AddButton("start", [this] { OnStartClicked(); })), _startLevelLocked(group.Add("locked"))
{
}

void MenuPanel::Init()
{
    GetWorld().Get<Score::LockManager>().DontLock = true;
    _startLevelButton.SetText(Label(FwLabel::StartLessonButton));
    _courseResultButton.SetText(Label(FwLabel::Score));
    _levelResultButton.SetText(Label(FwLabel::Score));
}

void MenuPanel::UpdateMenuUserData()
{
    const auto session = Globals().UserSession();
    // Without a session the menu and the selection stay as they were.
    if (!session)
        return;
    _menuCourses = session->BuildMenu();
    // Comes before any lesson is shown, since SetActiveLevel reads the unlocked lessons from this
    // manager.
    GetWorld().Get<Score::LockManager>().Sync(_menuCourses, Globals().ModusManager->ActiveModus().Development);
    if (_menuCourses.empty())
        return;

    TVSelection& selection = _tv.Selection();
    // An earlier choice is found again by its id. Without one, the first unfinished course is
    // taken: if only the third of three is open, the index becomes 2. When nothing matches, the
    // first course is used.
    const auto isCurrent = [&](const MenuCourse& course) {
        return selection.SelectedCourse ? course.Id == selection.SelectedCourse->Id : !course.Status.IsComplete();
    };
    _currentCourseIdx = IndexWhere(_menuCourses, isCurrent).value_or(0);
    selection.SelectedCourse = _menuCourses[_currentCourseIdx];

    // CurrentLessons depends on the course index, so that has to be settled first.
    const Lessons lessons = CurrentLessons();
    // A selected lesson that is no longer in this course gives way to the first one, whereas with
    // no selection at all the first unfinished one is taken.
    const int levelIdx = selection.SelectedLevel ? IndexOfLesson(lessons, selection.SelectedLevel.get()).value_or(0)
                                                 : FirstLessonToDo(lessons);
    selection.SelectedLevel = lessons.empty() ? nullptr : lessons[levelIdx];
}

// Leaves out the items of a course that are not lessons, so a lesson's index can differ from its
// place among the items: in lesson, other, lesson, the last has index 1. Tabs and locks are
// addressed by this index. The menu must not be empty, as the course is looked up without a check.
MenuPanel::Lessons MenuPanel::CurrentLessons() const
{
    Lessons lessons;
    for (const auto& item : _menuCourses[_currentCourseIdx].Items.Items)
        if (auto lesson = std::dynamic_pointer_cast<const ILessonInfo>(item))
            lessons.push_back(std::move(lesson));
    return lessons;
}

void MenuPanel::UpdateCourseData()
{
    // Throws when the menu is empty, before anything on the screen has changed.
    const MenuCourse& course = _menuCourses.at(_currentCourseIdx);
    const int courseCount = static_cast<int>(_menuCourses.size());
    Globals().Navigator->CurrentCourse = course;
    _tv.Selection().SelectedCourse = course;
    _tv.SetCurrentHeader();

    _previousButton.SetInteractable(_currentCourseIdx > 0);
    _nextButton.SetInteractable(_currentCourseIdx < courseCount - 1);
    ShowPage(_courseDots, _currentCourseIdx, courseCount);
    _courseResultButton.SetInteractable(HasOutcome(course.Status));
    _courseResultButton.SetState(StatusLook(course.Status));
    _courseDescription.SetText(course.IntroDescription);
    // Takes away the previous course's picture while the new one is requested.
    _courseImage.SetImage(nullptr);
    RequestPicture(kCourseImagePrefix + course.Id, _courseImage);
    UpdateLessonData();
}

void MenuPanel::UpdateLessonData()
{
    const Lessons lessons = CurrentLessons();
    // Tabs are added but not removed, so each one keeps the index its callback was made with.
    // After a course of five lessons, one of three reuses tabs 0 to 2 and disables 3 and 4.
    for (int i = static_cast<int>(_currentTabs.size()); i < std::ssize(lessons); ++i)
        _currentTabs.push_back(&AddElement<LevelTab>(_tabContainer, [this, i] { OnLevelTabSelected(i); }));
    for (int i = 0; i < std::ssize(_currentTabs); ++i)
    {
        _currentTabs[i]->ToggleEnable(i < std::ssize(lessons));
        if (i < std::ssize(lessons))
            _currentTabs[i]->InitLevelTab(i, *lessons[i]);
    }

    // Keeps the selected lesson if it belongs to this course. After a step to another course it
    // usually does not, and the first unfinished lesson is shown.
    if (!lessons.empty())
        return SetActiveLevel(
            IndexOfLesson(lessons, _tv.Selection().SelectedLevel.get()).value_or(FirstLessonToDo(lessons)));
    // A course without lessons clears what the previous one left behind and offers neither a
    // result nor a start.
    _levelHeader.SetText({});
    _levelDescription.SetText({});
    _levelResultButton.SetInteractable(false);
    SetStartButton({}, false);
}

void MenuPanel::SetActiveLevel(int levelIdx)
{
    for (int i = 0; i < std::ssize(_currentTabs); ++i)
        _currentTabs[i]->ToggleSelected(i == levelIdx);

    const auto lesson = CurrentLessons()[levelIdx];
    _levelHeader.SetText(lesson->Title);
    _levelDescription.SetText(lesson->IntroDescription);
    _levelResultButton.SetState(StatusLook(lesson->State));
    // The result panel can be opened only when the lesson carries feedback from the coach, even if
    // that list is empty.
    _levelResultButton.SetInteractable(lesson->Result.CoachFeedback.has_value());

    const bool isUnlocked = GetWorld().Get<Score::LockManager>().LessonsUnlocked.at(_currentCourseIdx).at(levelIdx);
    // A locked lesson can be looked at, but it does not replace the selection.
    if (isUnlocked)
        _tv.Selection().SelectedLevel = lesson;
    SetStartButton(lesson->State, isUnlocked);
}

// The start button and the lock sign exclude each other. The label has three forms: for a lesson
// without an outcome, for one that was passed and for one that was failed.
void MenuPanel::SetStartButton(Status status, bool isUnlocked)
{
    _startLevelButton.SetShown(isUnlocked);
    _startLevelLocked.SetShown(!isUnlocked);
    if (!HasOutcome(status))
        _startLevelButton.SetText(Label(FwLabel::StartLessonButton));
    else
        _startLevelButton.SetText(
            Label(status.IsPassed() ? FwLabel::StartLessonButtonCompleted : FwLabel::StartLessonButtonFailed));
}

void MenuPanel::OnCourseStep(int step)
{
    _tv.PlayTvClick();
    const int courseIdx = _currentCourseIdx + step;
    // Stops at both ends without wrapping round: with four courses, a step of 1 from index 3
    // changes nothing.
    if (courseIdx < 0 || courseIdx >= std::ssize(_menuCourses))
        return;
    _currentCourseIdx = courseIdx;
    UpdateCourseData();
}

void MenuPanel::OnLevelTabSelected(int levelIdx)
{
    _tv.PlayTvClick();
    SetActiveLevel(levelIdx);
}

void MenuPanel::OnResultClicked(Panel panel)
{
    _tv.PlayTvClick();
    _tv.ShowPanel(panel);
}

void MenuPanel::OnStartClicked()
{
    _tv.PlayTvClick();
    // This panel does not load the lesson itself. The course and the lesson were already stored
    // when they were shown, so all that remains is to hand over to the TV.
    _tv.LooseFocus(true);
}

} // namespace Area
