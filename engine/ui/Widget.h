#pragma once

#include "engine/render/Drawable.h"

#include <optional>

namespace Engine
{

class Canvas;
struct Image;

/// Everything that a view can show of a widget. Each kind of widget uses the part that makes sense for it.
struct WidgetState
{
    float alpha = 1;
    bool interactable = true;
    std::optional<Color> color;
    std::string state;
    Vec2 offset{0};
    Vec2 size{0};
    float angle = 0;

    std::string text;
    std::string placeholder;
    bool rich = false;
    bool masked = false;
    float fontSize = 0;

    std::shared_ptr<const Image> image;
    float value = 0;
    float minimum = 0;
    float maximum = 1;
    bool whole = false;
    bool on = false;
    std::vector<std::string> options;
    int index = 0;
};

enum class WidgetAction
{
    Click,  ///< Presses a button, flips a toggle, or puts the caret in a field.
    Type,   ///< Makes `text` the whole text of a field.
    Submit, ///< Enter.
    Slide,  ///< Moves a slider to `value`.
    Choose, ///< Takes option number `value` of a drop-down.
    Nudge   ///< An arrow key: one step in the direction of `value`, 1 or -1.
};

/// What a person does to a widget. The window and a scripted trainee both send exactly this, to `Ui::Send`.
struct WidgetEvent
{
    std::string path; ///< As `Ui::Find` takes it.
    WidgetAction action = WidgetAction::Click;
    std::string text;
    float value = 0;
};

/// A widget drawn fainter than this, all its parents' alpha counted, takes no input.
constexpr float kFaintestUsableAlpha = 0.01f;

/// A piece of a screen: the state that game code sets and reads. The screen's QML file gives it a look by its name,
/// which is its entity's. A plain widget is a group: hiding, fading or disabling it does so to all below it.
class Widget : public Drawable
{
public:
    /// Makes a widget on a new child entity.
    template <std::derived_from<Widget> T = Widget, typename... Args>
    T& Add(std::string name, Args&&... args)
    {
        return GetEntity().AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }
    /// The nearest widget of that name below this one, shown or not. "list/2/title" looks for each name in turn.
    [[nodiscard]] Widget* Find(std::string_view path) const;
    /// This widget and all below it on the same canvas, shown or not, in the order of Tab.
    [[nodiscard]] std::vector<Widget*> Family();

    [[nodiscard]] const std::string& Name() const { return GetEntity().Name(); }
    /// What `Ui::Find` finds it by.
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] Canvas* GetCanvas() const;
    [[nodiscard]] const WidgetState& Data() const { return _data; }

    /// It is enabled, and so is its canvas, on an active entity.
    [[nodiscard]] bool IsShown() const;
    void SetShown(bool shown) { GetEntity().SetActive(shown); }
    [[nodiscard]] float Alpha() const { return _data.alpha; }
    void SetAlpha(float alpha) { Change(_data.alpha, Clamp01(alpha)); }
    [[nodiscard]] bool IsInteractable() const { return _data.interactable; }
    void SetInteractable(bool interactable) { Change(_data.interactable, interactable); }

    /// Whether a person could work it now: it takes input, can be seen and reached, and nothing disables or covers it.
    [[nodiscard]] bool IsUsable() const;
    [[nodiscard]] virtual bool TakesInput() const { return false; }
    /// Tab passes over a widget that is no stop.
    void SetTabStop(bool isTabStop) { _isTabStop = isTabStop; }
    /// Gives it the keyboard.
    void Select();
    [[nodiscard]] bool IsSelected() const;

    /// The words of a text or a field, or the caption of anything else.
    [[nodiscard]] const std::string& GetText() const { return _data.text; }
    void SetText(std::string text) { Change(_data.text, std::move(text)); }
    /// None until it is set: the theme chooses.
    [[nodiscard]] std::optional<Color> GetColor() const { return _data.color; }
    void SetColor(std::optional<Color> color) { Change(_data.color, color); }
    /// A word that the screen picks a look by, such as "selected", "invalid" or an icon's name.
    [[nodiscard]] const std::string& State() const { return _data.state; }
    void SetState(std::string state) { Change(_data.state, std::move(state)); }

    // For the few widgets that game code moves. They are in canvas units, y down, and the screen applies them.
    [[nodiscard]] Vec2 Offset() const { return _data.offset; }
    void SetOffset(Vec2 offset) { Change(_data.offset, offset); }
    [[nodiscard]] Vec2 Size() const { return _data.size; }
    void SetSize(Vec2 size) { Change(_data.size, size); }
    [[nodiscard]] float Angle() const { return _data.angle; }
    void SetAngle(float clockwiseDegrees) { Change(_data.angle, clockwiseDegrees); }

protected:
    friend class Ui;

    virtual void Receive(const WidgetEvent& /*event*/) {}

    WidgetState _data;

private:
    bool _isTabStop = true;
};

using Group = Widget;

} // namespace Engine
