#pragma once

#include "engine/ui/Canvas.h"

// The kinds of widget. Their events tell of what a person did; a setter raises none.
namespace Engine
{

class Text : public Widget
{
public:
    explicit Text(std::string text = {}) { _data.text = std::move(text); }

    /// Rich text may hold <b>, <i>, <u> and <font color="#rrggbb">. Plain text shows every character as it is.
    void SetRich(bool rich) { Change(_data.rich, rich); }
    /// 0 leaves it to the screen.
    [[nodiscard]] float FontSize() const { return _data.fontSize; }
    void SetFontSize(float size) { Change(_data.fontSize, size); }
};

/// An image, or a shape of the screen's own that has a colour and is filled up to a share: a bar, a ring.
class Picture : public Widget
{
public:
    explicit Picture(std::shared_ptr<const Image> image = nullptr) { _data.image = std::move(image); }

    void SetImage(std::shared_ptr<const Image> image) { Change(_data.image, std::move(image)); }
    [[nodiscard]] float Fill() const { return _data.value; }
    void SetFill(float share) { Change(_data.value, Clamp01(share)); }
};

class Button : public Widget
{
public:
    explicit Button(std::string caption = {}) { _data.text = std::move(caption); }

    [[nodiscard]] bool TakesInput() const override { return true; }

    Base::Event<> Clicked;

private:
    void Receive(const WidgetEvent& event) override;
};

class Toggle : public Widget
{
public:
    explicit Toggle(std::string caption = {}) { _data.text = std::move(caption); }

    [[nodiscard]] bool IsOn() const { return _data.on; }
    void SetOn(bool on) { Change(_data.on, on); }
    [[nodiscard]] bool TakesInput() const override { return true; }

    Base::Event<bool> Changed;

private:
    void Receive(const WidgetEvent& event) override;
};

class Slider : public Widget
{
public:
    void SetRange(float minimum, float maximum, bool wholeNumbers = false);
    [[nodiscard]] float Value() const { return _data.value; }
    /// Keeps to the range.
    void SetValue(float value);
    [[nodiscard]] bool TakesInput() const override { return true; }

    Base::Event<float> Changed;

private:
    void Receive(const WidgetEvent& event) override;
};

class InputField : public Widget
{
public:
    explicit InputField(std::string placeholder = {}) { _data.placeholder = std::move(placeholder); }

    void SetPlaceholder(std::string placeholder) { Change(_data.placeholder, std::move(placeholder)); }
    /// Shows dots for letters.
    void SetMasked(bool masked) { Change(_data.masked, masked); }
    [[nodiscard]] bool TakesInput() const override { return true; }

    Base::Event<const std::string&> Changed;
    Base::Event<> Submitted;

private:
    void Receive(const WidgetEvent& event) override;
};

class Dropdown : public Widget
{
public:
    [[nodiscard]] const std::vector<std::string>& Options() const { return _data.options; }
    void SetOptions(std::vector<std::string> options);
    [[nodiscard]] int Index() const { return _data.index; }
    /// Keeps to the options.
    void SetIndex(int index);
    [[nodiscard]] bool TakesInput() const override { return true; }

    Base::Event<int> Changed;

private:
    void Receive(const WidgetEvent& event) override;
};

/// Rows that a screen repeats one look for. They are named by their number, and may come and go at any time.
class List : public Widget
{
public:
    template <std::derived_from<Widget> T = Widget, typename... Args>
    T& AddRow(Args&&... args)
    {
        T& row = Add<T>(std::to_string(_rows.size()), std::forward<Args>(args)...);
        _rows.emplace_back(row);
        Report();
        return row;
    }
    /// Destroys all rows.
    void Clear();
    [[nodiscard]] const std::vector<Handle<Widget>>& Rows() const { return _rows; }

private:
    std::vector<Handle<Widget>> _rows;
};

/// A small window of labelled values over the game, for developers. Its caption is the title, its offset its place.
class DeveloperWindow : public Widget
{
public:
    /// Makes one, with a canvas of its own, below `parent`.
    static DeveloperWindow& Open(Entity& parent, std::string title);

    /// `valueShare` is the part of the width that the values get.
    void SetLayout(float width, float lineHeight, float valueShare);
    void SetDraggable(bool draggable) { Change(_data.on, draggable); }
    void SetLines(const std::vector<std::array<std::string, 2>>& labelsAndValues);
};

} // namespace Engine
