/*
 * Compares stored records by the progress in them, and derives texts, ids and views from them.
 * Equality works from the top down: a user's progress compares its courses, a course its lessons,
 * and a lesson its objectives.
 */
#include "framework/storage/Data.h"

#include "base/Errors.h"
#include "framework/helpers/ListExtensions.h"

namespace Kiv::Framework
{

std::string Status::ToString() const
{
    return Base::NameOf(CompletionStatus) + " - " + Base::NameOf(SuccessStatus);
}

User::User(OptionalText name, OptionalText password)
{
    if (!name || !password)
        throw Base::InvalidArgumentError("User: username or password not supplied.");
    Name = std::move(*name);
    Password = std::move(*password);
}

bool FeedbackLineData::operator==(const FeedbackLineData& other) const
{
    return Id == other.Id && Feedback == other.Feedback && Type == other.Type;
}

bool LessonData::operator==(const LessonData& other) const
{
    // A change in feedback alone leaves two lessons equal. An absent status differs from an
    // unknown one, as optionals are unequal when only one holds a value.
    return Id == other.Id && Status == other.Status &&
           MultiSetComparer<ObjectiveData>::Equals(Objectives, other.Objectives);
}

// The view points into this course's own list, so it must not outlive the course or a change to
// that list.
std::span<const LessonData> CourseDataLocal::LessonsOrEmpty() const
{
    return Lessons ? std::span<const LessonData>(*Lessons) : std::span<const LessonData>();
}

bool CourseDataLocal::operator==(const CourseDataLocal& other) const
{
    // Differences in progress, score or title do not count.
    return Id == other.Id && Status == other.Status && MultiSetComparer<LessonData>::Equals(Lessons, other.Lessons);
}

bool CoursesDataLocal::operator==(const CoursesDataLocal& other) const
{
    return MultiSetComparer<CourseDataLocal>::Equals(CourseData, other.CourseData);
}

std::vector<std::string> UserData::Courses() const
{
    std::vector<std::string> ids;
    for (const CourseDataLocal& course : CoursesData.CourseData)
        ids.push_back(course.Id);
    return ids;
}

} // namespace Kiv::Framework
