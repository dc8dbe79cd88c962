/*
 * Works out which menu entries are open and converts between a lesson's place and its text key.
 * `Sync` rebuilds both tables from the menu, closed at first, and then opens entries through
 * `UnlockNext`, so earlier unlocks do not survive it. The tables share their indices with the menu
 * passed in.
 */
#include "game/scoring/LockManager.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <fmt/core.h>

namespace Score
{

void LockManager::Sync(std::span<const Kiv::Framework::MenuCourse> data, bool isDevelopmentMode)
{
    const bool allOpen = isDevelopmentMode || DontLock;
    CoursesUnlocked.assign(data.size(), allOpen);
    LessonsUnlocked.clear();
    for (const auto& course : data)
        LessonsUnlocked.emplace_back(course.Items.Items.size(), allOpen);
    // With everything open, progress no longer matters.
    if (allOpen)
        return;

    for (int c = 0; c < std::ssize(data); ++c)
    {
        const auto& entries = data[c].Items.Items;
        CoursesUnlocked[c] = c == 0 || data[c - 1].Status.IsComplete();
        // An empty course must not reach `UnlockNext(c, -1)`, which would run past its end and
        // open the next course.
        if (!CoursesUnlocked[c] || entries.empty())
            continue;
        UnlockNext(c, -1);
        // Each completed lesson opens its successor, even if lessons before it are incomplete.
        // Entries that are not an `ILessonInfo` open nothing after them.
        for (int l = 0; l < std::ssize(entries); ++l)
            if (const auto* lesson = dynamic_cast<const Kiv::Framework::ILessonInfo*>(entries[l].get());
                lesson && lesson->State.IsComplete())
                UnlockNext(c, l);
    }
}

void LockManager::UnlockNext(int c, int l)
{
    // In a course of two lessons, `l` = 1 becomes 2, which is past the end, so the first lesson of
    // the next course is meant.
    if (++l >= std::ssize(LessonsUnlocked.at(c)))
    {
        ++c;
        l = 0;
    }
    // After the last lesson of the last course there is nothing left to open.
    if (c >= std::ssize(CoursesUnlocked))
        return;
    CoursesUnlocked[c] = true;
    if (!LessonsUnlocked[c].empty())
        LessonsUnlocked[c].at(l) = true;
}

std::string LockManager::FromIndex(LessonIndex input)
{
    return fmt::format("module{}level{}", input.Course, input.Lesson);
}

LessonIndex LockManager::ToIndex(std::string_view input)
{
    constexpr std::size_t kPrefixLength = 6;
    // "module2level5" becomes "module2-5" and then "2-5", which splits into course 2 and lesson 5.
    const std::string numbers = Base::ReplaceAll(std::string(input), "level", "-").erase(0, kPrefixLength);
    const auto parts = Base::Split(numbers, '-');
    const auto course = parts.size() < 2 ? std::nullopt : Base::ParseInt(parts[0]);
    const auto lesson = parts.size() < 2 ? std::nullopt : Base::ParseInt(parts[1]);
    if (!course || !lesson)
        throw Base::NumberFormatError(fmt::format("\"{}\" is no lesson key such as \"module2level5\".", input));
    // `LessonIndex` declares the lesson first, the reverse of the key's order.
    return {*lesson, *course};
}

} // namespace Score
