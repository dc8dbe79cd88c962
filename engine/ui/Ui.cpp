/*
 * Queues what a person does and hands it out in the world's interface phase. `Dispatch` delivers
 * the queued events, then drops a selection that is no longer shown, and only then reads the keys,
 * so a field selected by an event gets the keys of that same frame. Events, Enter and the arrows
 * all end in `Deliver`, which asks `IsUsable` at that moment.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine
{

Ui::Ui(World& world) : _world(world), _onInterface(world.At(Phase::Interface).Subscribe([this] { Dispatch(); })) {}

Widget* Ui::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    Widget* found = nullptr;
    // Several canvases may have the same screen. The first usable match wins; until there is one,
    // each later canvas replaces the earlier result.
    for (Canvas* canvas : _canvases)
        if (canvas->Screen() == path.substr(0, slash) && !(found && found->IsUsable()))
            found = slash == path.npos ? canvas : canvas->Find(path.substr(slash + 1));
    return found;
}

std::vector<Widget*> Ui::UsableWidgets() const
{
    std::vector<Widget*> usable;
    for (Canvas* canvas : _canvases)
        for (Widget* widget : canvas->Family())
            if (widget->IsUsable())
                usable.push_back(widget);
    return usable;
}

void Ui::Select(Widget* widget)
{
    // Stored before the reports, so both widgets report with the new selection in place.
    Widget* const before = std::exchange(_selected, widget);
    for (Widget* changed : {before, widget})
        if (changed && before != widget)
            changed->Report();
}

void Ui::SelectNext(bool backwards)
{
    const std::int64_t frame = _world.GetTime().Frame();
    // The exchange marks the frame as used, so a second call within it stops here.
    if (!_selected || !_selected->GetCanvas() || std::exchange(_lastMoveFrame, frame) == frame)
        return;
    std::vector<Widget*> ring = _selected->GetCanvas()->Family();
    if (backwards)
        std::ranges::reverse(ring);
    // The search starts behind the selected widget and ends with it: from level, [user, level, ok]
    // becomes [ok, user, level]. If it is the only stop, it is chosen again.
    std::rotate(ring.begin(), std::ranges::find(ring, _selected.Get()) + 1, ring.end());
    const auto isStop = [](const Widget* widget) { return widget->_isTabStop && widget->IsUsable(); };
    if (const auto next = std::ranges::find_if(ring, isStop); next != ring.end())
        Select(*next);
}

void Ui::Dispatch()
{
    // The queue is emptied first, so what a listener sends during delivery waits for the next
    // dispatch and cannot disturb this loop.
    for (const WidgetEvent& event : std::exchange(_pending, {}))
        Deliver(Find(event.path), event);
    if (_selected && !_selected->IsShown())
        Select(nullptr);
    if (_selected)
        ReadKeys();
}

void Ui::ReadKeys()
{
    const Input& input = _world.Get<Input>();
    if (input.WentDown(Key::Tab))
        SelectNext(input.IsHeld(Key::Shift));
    else if (input.WentDown(Key::Return) || input.WentDown(Key::KeypadEnter))
        Deliver(_selected, {.action = WidgetAction::Submit});
    else if (input.WentDown(Key::Left) || input.WentDown(Key::Right))
        Deliver(_selected, {.action = WidgetAction::Nudge, .value = input.WentDown(Key::Left) ? -1.0f : 1.0f});
}

void Ui::Deliver(Widget* widget, const WidgetEvent& event)
{
    if (!widget)
        return;
    // Also when it is refused: the screen may already show what was typed.
    widget->Report();
    if (widget->IsUsable())
        _world.GetLog().Guard([&] { widget->Receive(event); });
}

} // namespace Engine
