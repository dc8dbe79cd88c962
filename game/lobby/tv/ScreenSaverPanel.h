#pragma once

#include "game/lobby/tv/PanelBase.h"

namespace Area
{

/// What the TV shows while nobody uses it: one line that says what to do next.
class ScreenSaverPanel final : public PanelBase
{
public:
    ScreenSaverPanel(TVManager& tvManager, Engine::Group& group)
        : PanelBase(tvManager, group), _hintText(group.Add<Engine::Text>("hint"))
    {
    }

    void UpdateState() override;

private:
    Engine::Text& _hintText;
};

} // namespace Area
