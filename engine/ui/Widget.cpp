/*
 * Finds widgets by name or path and works out whether one can be used. The answers are read afresh
 * from the entity tree, so a renamed or disabled entity counts at once. A nested canvas is a
 * border: names below it are not found from outside, its widgets are left out of the outer
 * `Family`, and its path starts anew with its own screen.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace Engine
{
namespace
{

/// Level by level, so that a name inside a list's row never hides the same name outside it.
Widget* FindNearest(const Entity& top, std::string_view name)
{
    std::vector<Entity*> open = top.Children();
    // Walked by index, because the vector grows on the way and may move its storage.
    for (std::size_t i = 0; i < open.size(); ++i)
    {
        const Entity& entity = *open[i];
        if (entity.Find<Canvas>())
            continue;
        if (Widget* widget = entity.Name() == name ? entity.Find<Widget>() : nullptr)
            return widget;
        for (Entity* child : entity.Children())
            open.push_back(child);
    }
    return nullptr;
}

} // namespace

Widget* Widget::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    Widget* first = FindNearest(GetEntity(), path.substr(0, slash));
    // There is no turning back: if the nearest match for the first name lacks the rest, the result
    // is null, even when a farther one has it.
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

std::vector<Widget*> Widget::Family()
{
    std::vector<Widget*> family = GetEntity().FindAllInChildren<Widget>(true);
    std::erase_if(family, [canvas = GetCanvas()](const Widget* widget) { return widget->GetCanvas() != canvas; });
    return family;
}

std::string Widget::Path() const
{
    if (const auto* canvas = dynamic_cast<const Canvas*>(this))
        return canvas->Screen();
    const Entity* parent = GetEntity().Parent();
    const Widget* above = parent ? parent->FindInParents<Widget>() : nullptr;
    // Entities without a widget leave no trace in the path, and `FindNearest` looks straight
    // through them.
    return above ? above->Path() + "/" + Name() : Name();
}

Canvas* Widget::GetCanvas() const
{
    return GetEntity().FindInParents<Canvas>();
}

bool Widget::IsShown() const
{
    const Canvas* canvas = GetCanvas();
    return IsLive() && canvas && canvas->IsLive();
}

bool Widget::IsUsable() const
{
    // `IsShown` is false without a canvas, so `GetCanvas()` is not null after it.
    if (!TakesInput() || !IsShown() || !GetCanvas()->IsWithinReach())
        return false;
    float alpha = 1;
    const Entity* const beyondCanvas = GetCanvas()->GetEntity().Parent();
    for (const Entity* entity = &GetEntity(); entity != beyondCanvas; entity = entity->Parent())
    {
        const Widget* widget = entity->Find<Widget>();
        if (widget && !(widget->IsEnabled() && widget->IsInteractable()))
            return false;
        // Alphas multiply up to and including the canvas: 0.5 inside a group of 0.01 makes 0.005,
        // which is too faint.
        alpha *= widget ? widget->Alpha() : 1;
    }
    return alpha >= kFaintestUsableAlpha;
}

void Widget::Select()
{
    GetWorld().Get<Ui>().Select(this);
}

bool Widget::IsSelected() const
{
    return GetWorld().Get<Ui>().Selected() == this;
}

} // namespace Engine
