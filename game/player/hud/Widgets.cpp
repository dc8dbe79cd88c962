/*
 * Gives three widgets their behaviour. A list reuses its rows from one set of options to the next
 * and passes a row's click on to its callback. A toggle routes presses through one overridable
 * method. A collapsing panel switches its state at once and, unless told to be instant, lets a
 * routine bring the height after it.
 */
#include "game/player/hud/Widgets.h"

#include <cmath>

namespace UI
{

void ListPanelElement::SetupElement(ListPanel& listPanel, int index, std::string displayText)
{
    SetShown(true);
    SetText(std::move(displayText));
    _onClick = Clicked.Subscribe([&listPanel, index] { listPanel.ClickedElement(index); });
}

void ListPanel::SetupList(const std::vector<std::string>& options, int defaultSelected)
{
    constexpr float kActivationSeconds = 0.2f;
    _isListActive = false;
    _optionCount = static_cast<int>(options.size());

    // Rows are added but never removed: after five options, a list of three refills rows 0 to 2
    // and hides 3 and 4.
    while (_elements.size() < options.size())
        _elements.emplace_back(AddRow<ListPanelElement>());
    for (int index = 0; index < std::ssize(_elements); ++index)
    {
        if (index < _optionCount)
            _elements[index]->SetupElement(*this, index, options[index]);
        else
            _elements[index]->SetShown(false);
    }
    // A default past the end falls back to the first option. `OnSelectedIndex` is not called for
    // this choice.
    SelectIndex(defaultSelected < _optionCount ? defaultSelected : 0);
    CallAfter(kActivationSeconds, [this] { _isListActive = true; });
}

void ListPanel::ClickedElement(int index)
{
    if (!_isListActive)
        return;
    SelectIndex(index);
    if (OnSelectedIndex)
        OnSelectedIndex(index);
}

void ListPanel::ExternalClickElement(int index)
{
    if (index >= 0 && index < _optionCount)
        ClickedElement(index);
}

void ListPanel::SelectIndex(int index)
{
    _selectedIndex = index;
    for (int i = 0; const auto& element : _elements)
        element->SelectElement(i++ == index);
}

void SimpleToggleUI::OnCreate()
{
    Listen(Changed, [this](bool isOn) {
        // `ClickButtonObject` has to start from the state before the press: off has become on, is
        // set back to off here, and `Switch(!IsOn())` then turns it on.
        SetOn(!isOn); // The plain toggle has flipped itself already.
        ClickButtonObject();
    });
    Switch(IsOn());
}

void SimpleToggleUI::Switch(bool isActive)
{
    SetOn(isActive);
    if (StatusText)
        StatusText->SetText(isActive ? OnStatusMessage : OffStatusMessage);
    OnToggle.Raise(isActive);
}

void UIVerticalCollapse::OnCreate()
{
    // Has to be read before a collapse at the start changes the height.
    _expandedSize = Size().y;
    Listen(optionalToggleButton ? optionalToggleButton->Clicked : Clicked, [this] { Toggle(); });
    if (startCollapsed)
        Collapse(true);
}

void UIVerticalCollapse::Collapse(bool isInstantly)
{
    if (!_isCollapsed)
        SetCollapsed(true, isInstantly);
}

void UIVerticalCollapse::Expand(bool isInstantly)
{
    if (!_isCollapsed)
        return;
    SetCollapsed(false, isInstantly);
    if (!siblingsCollapse || !GetEntity().Parent())
        return;
    for (const Engine::Entity* sibling : GetEntity().Parent()->Children())
        if (auto* panel = sibling->Find<UIVerticalCollapse>(); panel && panel != this)
            panel->Collapse(false);
}

void UIVerticalCollapse::SetCollapsed(bool collapsed, bool isInstantly)
{
    _isCollapsed = collapsed;
    if (isInstantly)
    {
        Arrive(collapsed);
    }
    else
    {
        StopRoutine(_animation);
        _animation = StartRoutine(Animate(collapsed));
    }
    if (optionalToggleButton)
        optionalToggleButton->SetState(collapsed ? "expand" : "collapse");
}

Base::Routine UIVerticalCollapse::Animate(bool collapsed)
{
    _isTransitioning = true;
    // With 200, 2.5 and a full height of 1200 this is 0.5, so `t` grows by 1.25 a second and
    // passes 0.9 after about 0.72 s. Each step blends from the current height, not from the first
    // one, and `Arrive` covers what is left.
    const float relativeSpeed = std::abs(collapsedSize / (_expandedSize - collapsedSize)) * collapseSpeed;
    for (float t = 0; t < 0.9f;)
    {
        t += GetTime().Delta() * relativeSpeed * collapseSpeed;
        SetSize({Size().x, Engine::Lerp(Size().y, collapsed ? collapsedSize : _expandedSize, t)});
        co_await Base::NextFrame();
    }
    _isTransitioning = false;
    Arrive(collapsed);
}

void UIVerticalCollapse::Arrive(bool collapsed)
{
    SetSize({Size().x, collapsed ? collapsedSize : _expandedSize});
    (collapsed ? OnCollapse : OnExpand).Raise();
}

} // namespace UI
