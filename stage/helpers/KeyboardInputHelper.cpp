/*
 * Moves the selection on Tab, provided something is selected, and runs the form's action on
 * Return; in a frame with both, Tab wins.
 */
#include "stage/helpers/KeyboardInputHelper.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace StageFramework
{

void KeyboardInputHelper::Update() const
{
    if (BlockInput)
        return;
    const auto& input = _world.Get<Engine::Input>();
    if (input.WentDown(Engine::Key::Tab))
    {
        if (auto& ui = _world.Get<Engine::Ui>(); ui.Selected())
            ui.SelectNext(input.IsHeld(Engine::Key::Shift));
    }
    else if (input.WentUp(Engine::Key::Return))
        _enterAction();
}

} // namespace StageFramework
