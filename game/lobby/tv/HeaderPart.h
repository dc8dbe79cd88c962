#pragma once

#include "engine/ui/Widgets.h"

namespace Area
{

class TVManager;

/// The bar on top of the TV while it is in use: the course's name, a way back to the tutorial and a way out.
class HeaderPart final : public Engine::Component
{
public:
    HeaderPart(TVManager& tvManager, Engine::Group& group);

    void InitHeader();
    void UpdateState();

private:
    void OnIntroClicked();
    void OnLeaveClicked();

    TVManager& _tv;
    Engine::Group& _group;
    Engine::Text& _headerText;
    Engine::Button& _introButton;
};

} // namespace Area
