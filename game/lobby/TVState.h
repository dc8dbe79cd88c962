#pragma once

#include <string>

namespace Area
{

/// What the lobby's TV shows. A service of the world, so it outlasts the lobby; each start of the TV renews it.
struct TVState
{
    enum class ScreenState
    {
        Intro,
        SelectLesson,
        LessonSelected,
        Feedback,
        Result,
        NoCourses
    };

    ScreenState CurrentScreenState = ScreenState::Intro;
    std::string CurrentCourseName;
    /// The trainee stands at the TV and works it.
    bool IsFocused = false;
};

} // namespace Area
