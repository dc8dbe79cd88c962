/*
 * Fills menu entries with texts, counts and exam states worked out from their parts. A menu is
 * built from the leaves up: each level's constructor reads the totals that its nested topics
 * already hold, so it looks one level down and no further. Counts and status lists are computed at
 * construction and do not follow later changes to the items.
 */
#include "framework/session/Menu.h"

#include "framework/catalogue/DbMenu.h"

namespace Kiv::Framework
{

LessonInfo::LessonInfo(std::shared_ptr<const Framework::Lesson> lesson, Status state, LessonResult result)
    : Lesson(std::move(lesson))
{
    // The body reads the member, since the parameter has been moved from and is null by now.
    LessonId = Lesson->Id;
    Title = Lesson->Title;
    IsExam = Lesson->Exam;
    IntroDescription = Lesson->IntroDescription;
    GuestFeedback = Lesson->GuestFeedback;
    CoachFeedback = Lesson->CoachFeedback;
    State = state;
    Result = std::move(result);

    // Failure is tested first, so a lesson that is both complete and failed shows the failed text.
    // One that is complete but neither passed nor failed shows the passed text.
    if (state.IsFailed())
        Mission = Lesson->FailedDescription;
    else
        Mission = state.IsPassed() || state.IsComplete() ? Lesson->PassedDescription : Lesson->IntroDescription;

    if (state.IsComplete())
    {
        LessonCompletedActionText = Lesson->LessonCompletedActionText;
        LessonCompletedActionUrl = Lesson->LessonCompletedActionUrl;
        LessonCompletedActionMandatory = Lesson->LessonCompletedActionMandatory;
    }
}

MenuItems::MenuItems(std::vector<std::shared_ptr<const IMenuItem>> items) : Items(std::move(items))
{
    for (const auto& item : Items)
    {
        if (const auto* topic = dynamic_cast<const MenuTopic*>(item.get()))
        {
            // A topic with 3 lessons, 2 of them finished, beside one complete lesson gives 4 and
            // 3, and so a progress of 0.75.
            TotalLessons += topic->Items.TotalLessons;
            FinishedLessons += topic->Items.FinishedLessons;
        }
        else if (const auto* lesson = dynamic_cast<const ILessonInfo*>(item.get()))
        {
            ++TotalLessons;
            FinishedLessons += lesson->State.IsComplete() ? 1 : 0;
        }
    }
}

float MenuItems::Progress() const
{
    return TotalLessons == 0 ? 0 : static_cast<float>(FinishedLessons) / static_cast<float>(TotalLessons);
}

MenuTopic::MenuTopic(MenuItems items, std::string title) : Items(std::move(items)), Title(std::move(title))
{
    for (const auto& item : Items.Items)
        if (const auto* topic = dynamic_cast<const MenuTopic*>(item.get()))
            StatusList.insert(StatusList.end(), topic->StatusList.begin(), topic->StatusList.end());
    for (const auto& item : Items.Items)
        if (const auto* lesson = dynamic_cast<const ILessonInfo*>(item.get()); lesson && lesson->IsExam)
            StatusList.push_back(lesson->State);
}

} // namespace Kiv::Framework
