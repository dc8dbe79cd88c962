/*
 * Turns the events that `Ui` delivers into new widget state, then tells the listeners, who
 * therefore see the new state. The setters here keep values within their range but raise nothing,
 * so `Changed` tells of a person's doing and not of game code's. Lists and developer windows have
 * no events to handle here; they manage rows and pack their lines into the shared `WidgetState`.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

bool Presses(const WidgetEvent& event)
{
    return event.action == WidgetAction::Click || event.action == WidgetAction::Submit;
}

} // namespace

void Button::Receive(const WidgetEvent& event)
{
    if (Presses(event))
        Clicked.Raise();
}

void Toggle::Receive(const WidgetEvent& event)
{
    if (!Presses(event))
        return;
    SetOn(!IsOn());
    Changed.Raise(IsOn());
}

void Slider::SetRange(float minimum, float maximum, bool wholeNumbers)
{
    Change(_data.minimum, minimum);
    // `std::clamp` needs its bounds in order, so a range of 5 to 2 becomes 5 to 5.
    Change(_data.maximum, std::max(minimum, maximum));
    Change(_data.whole, wholeNumbers);
    // Fits the old value to the new range and rounding, so it has to come last.
    SetValue(Value());
}

void Slider::SetValue(float value)
{
    // Rounding comes first, so the bounds have the last word. In the default rounding mode halves
    // go to the even number: 2.5 becomes 2.
    Change(_data.value, std::clamp(_data.whole ? std::nearbyint(value) : value, _data.minimum, _data.maximum));
}

void Slider::Receive(const WidgetEvent& event)
{
    // A range of 0 to 1 moves by 0.05 for each nudge, while whole numbers move by 1.
    constexpr float kNudgesPerRange = 20;
    const float before = Value();
    if (event.action == WidgetAction::Slide)
        SetValue(event.value);
    else if (event.action == WidgetAction::Nudge)
        SetValue(before + event.value * (_data.whole ? 1 : (_data.maximum - _data.minimum) / kNudgesPerRange));
    // At the end of the range a nudge is clamped back to the old value, and nothing is raised.
    if (Value() != before)
        Changed.Raise(Value());
}

void InputField::Receive(const WidgetEvent& event)
{
    if (event.action == WidgetAction::Submit)
        return Submitted.Raise();
    // Every action but Submit takes the keyboard, even one that leaves the text as it was.
    Select();
    if (event.action == WidgetAction::Type && event.text != GetText())
    {
        SetText(event.text);
        Changed.Raise(event.text);
    }
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    Change(_data.options, std::move(options));
    // With the last of five options chosen, a new list of two moves the index from 4 to 1.
    SetIndex(Index());
}

void Dropdown::SetIndex(int index)
{
    // The size is cast before the subtraction, as an unsigned 0 would wrap round. With no options
    // the inner result is -1 and the index becomes 0, so 0 does not prove that there is an option.
    Change(_data.index, std::max(0, std::min(index, static_cast<int>(Options().size()) - 1)));
}

void Dropdown::Receive(const WidgetEvent& event)
{
    const int before = Index();
    if (event.action == WidgetAction::Choose)
        SetIndex(static_cast<int>(event.value));
    else if (event.action == WidgetAction::Nudge)
        SetIndex(before + static_cast<int>(event.value));
    if (Index() != before)
        Changed.Raise(Index());
}

void List::Clear()
{
    for (Widget* row : std::exchange(_rows, {}))
    {
        if (!row)
            continue;
        // It lives until the frame ends, while a new row may already have its number.
        row->GetEntity().SetName({});
        // Lookups by name find hidden widgets too, so hiding the row would not be enough without
        // clearing its name.
        row->SetShown(false);
        row->GetEntity().Destroy();
    }
    Report();
}

DeveloperWindow& DeveloperWindow::Open(Entity& parent, std::string title)
{
    constexpr int kOrder = 900;
    // `title` is copied here and moved only afterwards. Modal window canvases up to order 900 do
    // not block this one.
    auto& window = parent.AddChild(title).Add<Canvas>("DeveloperWindow", kOrder).Add<DeveloperWindow>("window");
    window.SetText(std::move(title));
    window.SetLayout(245, 16, 0.5f);
    return window;
}

void DeveloperWindow::SetLayout(float width, float lineHeight, float valueShare)
{
    SetSize({width, lineHeight});
    Change(_data.value, Clamp01(valueShare));
}

void DeveloperWindow::SetLines(const std::vector<std::array<std::string, 2>>& labelsAndValues)
{
    std::vector<std::string> lines;
    for (const auto& line : labelsAndValues)
        lines.push_back(line[0] + '\t' + line[1]);
    Change(_data.options, std::move(lines));
}

} // namespace Engine
