#pragma once

#include "game/lobby/tv/PanelBase.h"

namespace Area
{

/// The result of the selected course: its verdict, a bar for its score and one for each objective.
class ScorePanel final : public PanelBase
{
public:
    ScorePanel(TVManager& tvManager, Engine::Group& group);

    void Init() override;
    void UpdateState() override;

private:
    void SetObjectives(const Kiv::Framework::CourseResult& courseResult);
    void OnCloseClicked();

    Engine::Text& _courseResultText;
    /// Its caption is the heading of the scores.
    Engine::Picture& _scoreIndicator;
    /// Each row is a bar, with the objective's title for a caption.
    Engine::List& _objectiveContainer;
    Engine::Button& _closeButton;
};

} // namespace Area
