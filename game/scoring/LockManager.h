#pragma once

#include "framework/session/Menu.h"

#include <span>

namespace Score
{

/// A lesson's place in the menu.
struct LessonIndex
{
    int Lesson = 0;
    int Course = 0;

    bool operator==(const LessonIndex&) const = default;
};

/// Which courses and lessons are open: each one once the one before it is complete. A service of the world.
class LockManager
{
public:
    // By position in the menu of the last `Sync`.
    std::vector<bool> CoursesUnlocked;
    std::vector<std::vector<bool>> LessonsUnlocked;
    /// Opens everything, as the development mode does.
    bool DontLock = false;

    void Sync(std::span<const Kiv::Framework::MenuCourse> data, bool isDevelopmentMode);
    /// Opens the entry after lesson `l` of course `c`, which may be the next course's first. -1 opens course `c`.
    void UnlockNext(int c, int l);

    /// Course 2, lesson 5 is "module2level5".
    [[nodiscard]] static std::string FromIndex(LessonIndex input);
    /// Throws `Base::NumberFormatError` for any other kind of key.
    [[nodiscard]] static LessonIndex ToIndex(std::string_view input);
};

} // namespace Score
