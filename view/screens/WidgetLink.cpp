/*
 * Ties QML items to widgets in both directions. Giving a link a name or a row only queues it with
 * the `ScreensView`; `Resolve` then finds the widget without storing it, and `Mirror` stores it
 * with a copy of its state, which the getters read. What the person does travels back through
 * `Send`, which drops it while no widget is mirrored.
 */
#include "view/screens/WidgetLink.h"

#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "view/scene/Space.h"
#include "view/screens/ImageProviders.h"
#include "view/screens/ScreensView.h"

#include <QQmlEngine>

namespace View
{

WidgetLink* WidgetLink::Of(const QQuickItem& item)
{
    // False keeps the lookup from creating a link, so an item without one gives null.
    return static_cast<WidgetLink*>(qmlAttachedPropertiesObject<WidgetLink>(&item, false));
}

void WidgetLink::SetName(const QString& name)
{
    _name = name;
    Enlist();
}

void WidgetLink::bindRow(WidgetLink* list, int row)
{
    _list = list;
    _row = row;
    Enlist();
}

QQuickItem* WidgetLink::canvas() const
{
    QQuickItem* item = Item();
    while (item && item->objectName() != CanvasView::kHostName)
        item = item->parentItem();
    return item;
}

Engine::Widget* WidgetLink::Resolve(const Engine::Widget& canvasWidget) const
{
    if (_list)
    {
        const auto* list = dynamic_cast<const Engine::List*>(_list->Resolve(canvasWidget));
        // The cast turns a row of -1 into a huge number, so it fails this check just as a row past
        // the end does.
        return list && std::size_t(_row) < list->Rows().size() ? list->Rows()[_row].Get() : nullptr;
    }
    if (_name.isEmpty())
        return nullptr;

    const std::string name = _name.toStdString();
    // Starts at the parent, since asking this item's own link would recurse without end.
    for (const QQuickItem* outer = Item()->parentItem(); outer; outer = outer->parentItem())
    {
        const Engine::Widget* scope = Of(*outer) ? Of(*outer)->Resolve(canvasWidget) : nullptr;
        if (Engine::Widget* found = scope ? scope->Find(name) : nullptr)
            return found;
    }
    return canvasWidget.Find(name);
}

void WidgetLink::Mirror(Engine::Widget* widget)
{
    _widget = widget;
    if (widget)
    {
        // Must come before `_data` is overwritten, or a changed image would go unnoticed.
        if (widget->Data().image != _data.image)
            _source = PictureUrl(*qmlEngine(parent()), widget->Data().image);
        _data = widget->Data();
        const auto* list = dynamic_cast<const Engine::List*>(widget);
        _count = list ? static_cast<int>(list->Rows().size()) : 0;
    }
    // Without a widget the item is hidden, while `_data`, `_source` and `_count` keep their last
    // values.
    _shown = widget && widget->IsLive();
    _selected = widget && widget->IsSelected();

    if (!_manual)
    {
        Item()->setVisible(_shown);
        Item()->setOpacity(_data.alpha);
        Item()->setEnabled(_data.interactable);
    }
    Q_EMIT changed();
}

void WidgetLink::Enlist()
{
    if (Item())
        ScreensView::Of(*qmlEngine(parent())).Enlist(*this);
}

void WidgetLink::Send(Engine::WidgetEvent event)
{
    if (!_widget)
        return;
    event.path = _widget->Path();
    _widget->GetWorld().Get<Engine::Ui>().Send(std::move(event));
}

QColor WidgetLink::GetColor() const
{
    return ToQt(_data.color.value_or(Engine::Color()));
}

QString WidgetLink::GetText() const
{
    QString text = QString::fromStdString(_data.text);
    // Rich text treats a newline as a mere space, hence the tag.
    return _data.rich ? text.replace('\n', "<br>") : text;
}

QStringList WidgetLink::Options() const
{
    QStringList options;
    for (const std::string& option : _data.options)
        options.append(QString::fromStdString(option));
    return options;
}

} // namespace View
