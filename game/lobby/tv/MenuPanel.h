#pragma once

#include "game/lobby/tv/PanelBase.h"

namespace Area
{

/// A lesson's number, with a star in the colour of its result.
class LevelTab final : public Tab
{
public:
    LevelTab(Engine::Group& row, std::function<void()> onSelected);

    void InitLevelTab(int levelIdx, const Kiv::Framework::ILessonInfo& lessonInfo);
    void ToggleEnable(bool isEnabled) { _row.SetShown(isEnabled); }

private:
    Engine::Picture& _starImage;
};

/// The lesson menu: one course at a time, with a tab for each of its lessons.
class MenuPanel final : public PanelBase
{
public:
    MenuPanel(TVManager& tvManager, Engine::Group& group);

    void Init() override;
    void UpdateState() override { UpdateCourseData(); }
    /// Builds the menu anew from the user's progress, and finds the selected course and lesson again in it.
    void UpdateMenuUserData();
    [[nodiscard]] bool HasCourses() const { return !_menuCourses.empty(); }

private:
    using Lessons = std::vector<std::shared_ptr<const Kiv::Framework::ILessonInfo>>;

    void UpdateCourseData();
    void UpdateLessonData();
    void SetActiveLevel(int levelIdx);
    void SetStartButton(Kiv::Framework::Status status, bool isUnlocked);
    [[nodiscard]] Lessons CurrentLessons() const;

    void OnCourseStep(int step);
    void OnLevelTabSelected(int levelIdx);
    void OnResultClicked(Panel panel);
    void OnStartClicked();

    Engine::Picture& _courseImage;
    Engine::Text& _courseDescription;
    Engine::List& _courseDots;
    Engine::Button& _previousButton;
    Engine::Button& _nextButton;
    Engine::Button& _courseResultButton;
    Engine::List& _tabContainer;
    Engine::Text& _levelHeader;
    Engine::Text& _levelDescription;
    Engine::Button& _levelResultButton;
    Engine::Button& _startLevelButton;
    Engine::Group& _startLevelLocked;

    std::vector<Kiv::Framework::MenuCourse> _menuCourses;
    int _currentCourseIdx = 0;
    /// It only grows: a course with fewer lessons hides the rest.
    std::vector<LevelTab*> _currentTabs;
};

} // namespace Area
