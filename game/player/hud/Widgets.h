#pragma once

#include "engine/ui/Widgets.h"

namespace UI
{

class ListPanel;

/// One option of a `ListPanel`. The screen gives it the height that its text needs, and the locale's font.
class ListPanelElement final : public Engine::Button
{
public:
    /// Shows it with that text, as the list's option of that index.
    void SetupElement(ListPanel& listPanel, int index, std::string displayText);
    [[nodiscard]] const std::string& Value() const { return GetText(); }
    [[nodiscard]] bool IsSelectedElement() const { return State() == "selected"; }
    void SelectElement(bool isSelected) { SetState(isSelected ? "selected" : ""); }

private:
    Base::Subscription _onClick;
};

/// Texts to choose one from.
class ListPanel final : public Engine::List
{
public:
    std::function<void(int)> OnSelectedIndex;

    /// Clicks count from 0.2 s later, so that the click that opened the list cannot also choose from it.
    void SetupList(const std::vector<std::string>& options, int defaultSelected);
    void ClickedElement(int index);
    /// A click from code. An index outside the shown options is ignored.
    void ExternalClickElement(int index);

    [[nodiscard]] int SelectedIndex() const { return _selectedIndex; }
    [[nodiscard]] bool IsListActive() const { return _isListActive; }
    /// All that were ever made; those beyond the current options are hidden.
    [[nodiscard]] const std::vector<Engine::Handle<ListPanelElement>>& Elements() const { return _elements; }

private:
    void SelectIndex(int index);

    std::vector<Engine::Handle<ListPanelElement>> _elements;
    int _optionCount = 0;
    int _selectedIndex = 0;
    bool _isListActive = false;
};

/// An on/off switch that can spell out its state.
class SimpleToggleUI : public Engine::Toggle
{
public:
    using Toggle::Toggle;

    Engine::Handle<Engine::Text> StatusText; ///< May be absent.
    std::string OnStatusMessage;
    std::string OffStatusMessage;
    Base::Event<bool> OnToggle;

    void Switch(bool isActive);
    /// What a press does, whichever finger or button made it.
    virtual void ClickButtonObject() { Switch(!IsOn()); }

    void OnCreate() override;
};

/// A panel that folds to a small height. The screen takes its height from `Size`.
class UIVerticalCollapse final : public Engine::Button
{
public:
    float collapsedSize = 200;
    float collapseSpeed = 2.5f;
    bool startCollapsed = true;
    /// Expanding it collapses the other panels below the same parent.
    bool siblingsCollapse = false;
    /// Toggles it, and gets the state "collapse" or "expand". Without one, a click on the panel does.
    Engine::Handle<Engine::Button> optionalToggleButton;

    Base::Event<> OnCollapse;
    Base::Event<> OnExpand;

    [[nodiscard]] bool IsCollapsed() const { return _isCollapsed; }
    [[nodiscard]] bool IsTransitioning() const { return _isTransitioning; }
    void Collapse(bool isInstantly);
    void Expand(bool isInstantly);
    void Toggle() { _isCollapsed ? Expand(false) : Collapse(false); }

    void OnCreate() override;

private:
    void SetCollapsed(bool collapsed, bool isInstantly);
    Base::Routine Animate(bool collapsed);
    void Arrive(bool collapsed);

    float _expandedSize = 1200;
    bool _isCollapsed = false;
    bool _isTransitioning = false;
    Engine::RoutineId _animation{};
};

} // namespace UI
