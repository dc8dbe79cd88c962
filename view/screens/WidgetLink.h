#pragma once

#include "engine/ui/Widget.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace View
{

/// `Ui` in QML: attached to an item, it ties that item to a widget. It mirrors the widget's state, passes on what the
/// person does, and unless it is `manual` keeps the item's visible, opacity and enabled like the widget's.
class WidgetLink : public QObject
{
    Q_OBJECT
    QML_ATTACHED(WidgetLink)
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY changed)
    Q_PROPERTY(bool manual MEMBER _manual)

    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY changed)
    Q_PROPERTY(int count MEMBER _count NOTIFY changed)
    Q_PROPERTY(QUrl source MEMBER _source NOTIFY changed)
    Q_PROPERTY(double alpha READ Alpha NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)
    Q_PROPERTY(bool tinted READ IsTinted NOTIFY changed)
    Q_PROPERTY(QColor color READ GetColor NOTIFY changed)
    Q_PROPERTY(QString state READ State NOTIFY changed)
    Q_PROPERTY(QPointF offset READ Offset NOTIFY changed)
    Q_PROPERTY(QSizeF size READ Size NOTIFY changed)
    Q_PROPERTY(double angle READ Angle NOTIFY changed)
    Q_PROPERTY(QString text READ GetText NOTIFY changed)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY changed)
    Q_PROPERTY(bool rich READ IsRich NOTIFY changed)
    Q_PROPERTY(bool masked READ IsMasked NOTIFY changed)
    Q_PROPERTY(double fontSize READ FontSize NOTIFY changed)
    Q_PROPERTY(double value READ Value NOTIFY changed)
    Q_PROPERTY(double minimum READ Minimum NOTIFY changed)
    Q_PROPERTY(double maximum READ Maximum NOTIFY changed)
    Q_PROPERTY(bool whole READ IsWhole NOTIFY changed)
    Q_PROPERTY(bool on READ IsOn NOTIFY changed)
    Q_PROPERTY(QStringList options READ Options NOTIFY changed)
    Q_PROPERTY(int index READ Index NOTIFY changed)

public:
    explicit WidgetLink(QObject* item) : QObject(item) {}
    static WidgetLink* qmlAttachedProperties(QObject* item) { return new WidgetLink(item); }
    /// The link of an item that has one.
    [[nodiscard]] static WidgetLink* Of(const QQuickItem& item);

    Q_INVOKABLE void click() { Send({}); }
    Q_INVOKABLE void type(const QString& text) { Send({{}, Engine::WidgetAction::Type, text.toStdString()}); }
    Q_INVOKABLE void slide(float value) { Send({{}, Engine::WidgetAction::Slide, {}, value}); }
    Q_INVOKABLE void choose(int index) { Send({{}, Engine::WidgetAction::Choose, {}, float(index)}); }
    /// Ties the item to a row of a list, in place of a name.
    Q_INVOKABLE void bindRow(View::WidgetLink* list, int row);
    /// The item that spans the whole canvas.
    Q_INVOKABLE QQuickItem* canvas() const;

    [[nodiscard]] QQuickItem* Item() const { return qobject_cast<QQuickItem*>(parent()); }
    [[nodiscard]] Engine::Widget* GetWidget() const { return _widget; }
    /// Looks for the widget anew: below the widgets of the enclosing items, innermost first, then in the canvas.
    [[nodiscard]] Engine::Widget* Resolve(const Engine::Widget& canvasWidget) const;
    /// Takes over the widget's present state.
    void Mirror(Engine::Widget* widget);

    [[nodiscard]] QString Name() const { return _name; }
    void SetName(const QString& name);

Q_SIGNALS:
    void changed();

private:
    void Enlist();
    void Send(Engine::WidgetEvent event);

    [[nodiscard]] double Alpha() const { return _data.alpha; }
    [[nodiscard]] bool IsInteractable() const { return _data.interactable; }
    [[nodiscard]] bool IsTinted() const { return _data.color.has_value(); }
    [[nodiscard]] QColor GetColor() const;
    [[nodiscard]] QString State() const { return QString::fromStdString(_data.state); }
    [[nodiscard]] QPointF Offset() const { return {_data.offset.x, _data.offset.y}; }
    [[nodiscard]] QSizeF Size() const { return {_data.size.x, _data.size.y}; }
    [[nodiscard]] double Angle() const { return _data.angle; }
    [[nodiscard]] QString GetText() const;
    [[nodiscard]] QString Placeholder() const { return QString::fromStdString(_data.placeholder); }
    [[nodiscard]] bool IsRich() const { return _data.rich; }
    [[nodiscard]] bool IsMasked() const { return _data.masked; }
    [[nodiscard]] double FontSize() const { return _data.fontSize; }
    [[nodiscard]] double Value() const { return _data.value; }
    [[nodiscard]] double Minimum() const { return _data.minimum; }
    [[nodiscard]] double Maximum() const { return _data.maximum; }
    [[nodiscard]] bool IsWhole() const { return _data.whole; }
    [[nodiscard]] bool IsOn() const { return _data.on; }
    [[nodiscard]] QStringList Options() const;
    [[nodiscard]] int Index() const { return _data.index; }

    QString _name;
    QPointer<WidgetLink> _list;
    int _row = -1;
    bool _manual = false;

    Engine::Handle<Engine::Widget> _widget;
    Engine::WidgetState _data;
    QUrl _source;
    int _count = 0;
    bool _shown = true;
    bool _selected = false;
};

} // namespace View
